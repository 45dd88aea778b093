/*
 * Maps names to pictures that are either handed in as pixels or painted on demand. Painting starts
 * in Find, which asks MakePixels; that tries the disk cache before the generator, and Find keeps
 * the result in the entry for later calls. MakeNextAhead drives Find early for the names given to
 * MakeAhead, while CacheJobs fills only the disk and yields no work until KeepIn has set a cache.
 * Define and Add replace an entry's picture and raise the revision.
 */
#include "engine/render/PictureRegistry.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>

#include "engine/runtime/Log.h"

namespace rv {

// Replacing drops the finished picture, so a pointer Find gave out earlier for this name is no
// longer valid.
void PictureRegistry::Define(std::string name, Generator generator, glm::ivec4 border) {
    auto [it, added] = m_entries.try_emplace(std::move(name));
    Entry& e = it->second;
    // A kept copy is of the first painter of a name; a name painted another
    // way later is painted afresh every run.
    e.keepable = added;
    e.generator = std::move(generator);
    e.picture.reset();
    e.border = border;
    ++m_revision;
}

void PictureRegistry::Add(std::string name, Bitmap pixels, glm::ivec4 border) {
    Entry& e = m_entries[name];
    e.generator = nullptr;
    e.keepable = false;
    e.border = border;
    e.picture = Picture{std::move(name), std::move(pixels), border};
    ++m_revision;
}

const Picture* PictureRegistry::Find(std::string_view name) {
    auto it = m_entries.find(name);
    if (it == m_entries.end()) {
        if (m_warned.insert(std::string(name)).second)
            Log::Warning("no picture named '" + std::string(name) + "' (add a PNG under assets/pictures/)");
        return nullptr;
    }
    Entry& e = it->second;
    if (!e.picture) {
        Bitmap pixels = MakePixels(it->first, e);
        // An empty result is not kept in the entry: the next Find tries again, though the warning
        // comes once.
        if (pixels.Empty()) {
            if (m_warned.insert(it->first).second) Log::Warning("picture '" + it->first + "' came out empty");
            return nullptr;
        }
        e.picture = Picture{it->first, std::move(pixels), e.border};
    }
    return &*e.picture;
}

void PictureRegistry::MakeAhead(std::vector<std::string> names) {
    m_ahead = std::move(names);
    m_aheadNext = 0;
}

// The position moves on before the name is looked at, so an unknown, finished or empty picture is
// passed once and a loop over this ends. True means a picture was tried, even if it came out
// empty.
bool PictureRegistry::MakeNextAhead() {
    while (m_aheadNext < m_ahead.size()) {
        auto it = m_entries.find(m_ahead[m_aheadNext++]);
        if (it == m_entries.end() || it->second.picture) continue;
        Find(it->first);
        return true;
    }
    return false;
}

void PictureRegistry::KeepIn(PictureCache cache) {
    m_cache.emplace(std::move(cache));
}

std::vector<std::function<void()>> PictureRegistry::CacheJobs(const std::vector<std::string>& names) const {
    std::vector<std::function<void()>> jobs;
    if (!m_cache || !m_cache->Keeps()) return jobs;
    for (const std::string& name : names) {
        const auto it = m_entries.find(name);
        if (it == m_entries.end() || !it->second.keepable || !it->second.generator || it->second.picture)
            continue;
        // The generator is copied too, but what it refers to by pointer or reference is still
        // shared with the thread that runs the job.
        jobs.push_back([cache = *m_cache, name, generator = it->second.generator] {
            // An entry that is there is checked whole when it is read; one
            // that turns out damaged is painted then, as without this job.
            std::error_code ec;
            if (std::filesystem::exists(cache.EntryPath(name), ec)) return;
            const Bitmap pixels = generator();
            if (PictureCache::WorthKeeping(pixels)) cache.Store(name, pixels);
        });
    }
    return jobs;
}

Bitmap PictureRegistry::MakePixels(const std::string& name, const Entry& e) const {
    if (!e.generator) return {};
    const bool keep = m_cache && e.keepable;
    if (keep)
        if (std::optional<Bitmap> kept = m_cache->Load(name)) return std::move(*kept);
    Bitmap pixels = e.generator();
    // A failed Store is ignored: the pixels are in hand either way.
    if (keep && PictureCache::WorthKeeping(pixels)) m_cache->Store(name, pixels);
    return pixels;
}

bool PictureRegistry::Has(std::string_view name) const {
    return m_entries.find(name) != m_entries.end();
}

std::vector<std::string> PictureRegistry::Names(std::string_view prefix) const {
    std::vector<std::string> out;
    // The map is sorted, so names with this prefix lie side by side: start at the first one not
    // below it and stop at the first that does not begin with it.
    for (auto it = m_entries.lower_bound(prefix); it != m_entries.end() && it->first.rfind(prefix, 0) == 0;
         ++it)
        out.push_back(it->first);
    return out;
}

std::optional<Bitmap> PictureRegistry::LoadPng(const std::string& path, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // The 4 asks for RGBA whatever the file holds, so four bytes a pixel is right below even when
    // `channels` comes back as 3.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable";
        return std::nullopt;
    }
    Bitmap bitmap(w, h);
    std::copy(data, data + static_cast<size_t>(w) * h * 4, bitmap.Data());
    stbi_image_free(data);
    return bitmap;
}

bool PictureRegistry::SavePng(const std::string& path, const Bitmap& bitmap) {
    if (bitmap.Empty()) return false;
    return stbi_write_png(path.c_str(), bitmap.Width(), bitmap.Height(), 4, bitmap.Data(),
                          bitmap.Width() * 4) != 0;
}

int PictureRegistry::LoadFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return 0;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (entry.is_regular_file(ec) && ext == ".png") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());  // the same order, and so the same atlas, on every run
    int loaded = 0;
    for (const auto& file : files) {
        std::string error;
        auto bitmap = LoadPng(file.string(), error);
        if (!bitmap) {
            Log::Error(file.string() + ": not a readable PNG (" + error + "); picture skipped");
            continue;
        }
        // Files that differ only in the case of their extension share a stem: the later in the
        // order replaces the earlier, and both are counted.
        Add(file.stem().string(), std::move(*bitmap));
        ++loaded;
    }
    return loaded;
}

}  // namespace rv
