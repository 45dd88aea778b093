#include "engine/audio/ClipRegistry.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/StockSounds.h"
#include "engine/audio/WavFile.h"
#include "engine/runtime/Log.h"

namespace rv {

void ClipRegistry::Add(AudioClip clip) {
    std::string name = clip.name;
    m_clips.insert_or_assign(std::move(name), std::move(clip));
}

const AudioClip* ClipRegistry::Find(std::string_view name) const {
    auto it = m_clips.find(name);
    return it == m_clips.end() ? nullptr : &it->second;
}

std::vector<std::string> ClipRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(m_clips.size());
    for (const auto& [name, clip] : m_clips) names.push_back(name);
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
            const bool stock = FindStockSound(file.stem().string()) != nullptr;
            Log::Warning(error + (stock ? "; the built-in sound is used instead" : "; the sound is skipped"));
        }
    }
    return loaded;
}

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
