/*
 * Keeps clips by name in three maps: those added outright, stock sounds already made, and stock
 * sounds only promised. A name sits in at most one of them, so their sizes add up and a listing
 * holds no doubles. Find moves a promised sound to the made ones through the cache, Release moves
 * it back, and Add takes the name out of both. PromiseStockSounds supplies the cache that Find and
 * CacheJobs use.
 */
#include "engine/audio/ClipRegistry.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/StockSounds.h"
#include "engine/audio/WavFile.h"
#include "engine/runtime/Log.h"

namespace rv {

void ClipRegistry::Add(AudioClip clip) {
    // Copied first, because the clip itself is moved away in the call that also takes the key.
    std::string name = clip.name;
    if (auto it = m_promised.find(name); it != m_promised.end()) m_promised.erase(it);
    if (auto it = m_made.find(name); it != m_made.end()) m_made.erase(it);
    m_clips.insert_or_assign(std::move(name), std::move(clip));
}

// Although const, a first request changes the mutable maps. The pointer outlasts changes to other
// names, but releasing or adding the same name destroys a made clip.
const AudioClip* ClipRegistry::Find(std::string_view name) const {
    if (auto it = m_clips.find(name); it != m_clips.end()) return &it->second;
    if (auto it = m_made.find(name); it != m_made.end()) return &it->second;
    auto promised = m_promised.find(name);
    if (promised == m_promised.end()) return nullptr;
    const StockSound* sound = promised->second;
    m_promised.erase(promised);
    return &m_made.emplace(std::string(name), m_cache.Get(*sound)).first->second;
}

void ClipRegistry::Release(std::string_view name) {
    auto made = m_made.find(name);
    if (made == m_made.end()) return;
    // The key is copied out of the made entry, so this must come before the erase.
    if (const StockSound* sound = FindStockSound(name)) m_promised.emplace(made->first, sound);
    m_made.erase(made);
}

std::vector<std::function<void()>> ClipRegistry::CacheJobs(const std::vector<std::string>& names) const {
    std::vector<std::function<void()>> jobs;
    if (!m_cache.Keeps()) return jobs;
    for (const std::string& name : names) {
        // Names that are unknown, added outright or already made get no job.
        const auto it = m_promised.find(name);
        if (it == m_promised.end()) continue;
        // The stock sounds' table lives as long as the program.
        jobs.push_back([cache = m_cache, sound = it->second] {
            // An entry that is there is checked whole when it is read.
            std::error_code ec;
            if (std::filesystem::exists(cache.EntryPath(*sound), ec)) return;
            cache.Store(*sound, MakeStockClip(*sound));
        });
    }
    return jobs;
}

float ClipRegistry::Seconds(std::string_view name) const {
    // A promised length comes from the table, since going straight to Find would make the sound.
    if (auto it = m_promised.find(name); it != m_promised.end()) return it->second->seconds;
    const AudioClip* clip = Find(name);
    return clip ? clip->Seconds() : 0.0f;
}

std::vector<std::string> ClipRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(m_clips.size() + m_made.size() + m_promised.size());
    for (const auto& [name, clip] : m_clips) names.push_back(name);
    for (const auto& [name, clip] : m_made) names.push_back(name);
    for (const auto& [name, sound] : m_promised) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

int ClipRegistry::LoadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return 0;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (ext == ".wav" && entry.is_regular_file(ec)) files.push_back(entry.path());
    }
    if (ec) Log::Warning("Sounds folder " + folder.string() + " could not be read fully: " + ec.message());
    std::sort(files.begin(), files.end());  // the same order on every machine
    int loaded = 0;
    for (const auto& file : files) {
        std::string error;
        if (auto clip = LoadWav(file, &error)) {
            Add(std::move(*clip));
            ++loaded;
        } else {
            // The lookup only picks the wording; nothing is registered here for the bad file.
            const bool stock = FindStockSound(file.stem().string()) != nullptr;
            Log::Warning(error + (stock ? "; the built-in sound is used instead" : "; the sound is skipped"));
        }
    }
    return loaded;
}

// With three stock sounds and one of their names already registered, this returns 2; a second call
// returns 0 but still replaces the cache.
int ClipRegistry::PromiseStockSounds(StockClipCache cache) {
    m_cache = std::move(cache);
    int promised = 0;
    for (const StockSound& sound : StockSounds()) {
        if (Has(sound.name)) continue;
        m_promised.emplace(std::string(sound.name), &sound);
        ++promised;
    }
    return promised;
}

// Bypasses the cache and stores plain clips, which Release leaves alone. Promised names count as
// present, so after PromiseStockSounds this makes none.
int ClipRegistry::AddStockSounds() {
    int made = 0;
    for (const StockSound& sound : StockSounds()) {
        if (Has(sound.name)) continue;
        Add(MakeStockClip(sound));
        ++made;
    }
    return made;
}

}  // namespace rv
