#include "app/MapCheckCache.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/platform/ProcessInfo.h"
#include "game/core/MapContent.h"

namespace rv::app {

namespace {

constexpr char kHeader[] = "ravelin maps checked ";

uint64_t Fnv(const std::string& bytes, uint64_t h) {
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

}  // namespace

std::string MapCheckCache::KeyOf(const std::string& contentDir, const std::vector<game::MapContent>& maps,
                                 const std::string& build) {
    if (build.empty()) return {};
    uint64_t h = Fnv(build, 1469598103934665603ull);
    for (const game::MapContent& map : maps) {
        std::ifstream file(game::MapFilePath(contentDir, map.index), std::ios::binary);
        if (!file) return {};
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        h = Fnv(std::to_string(map.index) + ":" + std::to_string(bytes.size()) + ":", h);
        h = Fnv(bytes, h);
    }
    // The guarded levels are checked on the maps' meshes too.
    if (std::ifstream modes(contentDir + "/modes.json", std::ios::binary); modes)
        h = Fnv(std::string((std::istreambuf_iterator<char>(modes)), std::istreambuf_iterator<char>()), h);
    char text[32];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

bool MapCheckCache::Holds(const std::string& key) const {
    if (m_file.empty() || key.empty()) return false;
    std::ifstream file(m_file);
    std::string line;
    return file && std::getline(file, line) && line == kHeader + key;
}

void MapCheckCache::Store(const std::string& key) const {
    if (m_file.empty() || key.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(m_file.parent_path(), ec);
    // Written aside and renamed, so a start never reads half an entry.
    const std::filesystem::path temporary = m_file.string() + "." + std::to_string(ProcessId());
    {
        std::ofstream file(temporary, std::ios::trunc);
        file << kHeader << key << '\n';
        if (!file.flush()) {
            file.close();
            std::filesystem::remove(temporary, ec);
            return;
        }
    }
    std::filesystem::rename(temporary, m_file, ec);
    if (ec) std::filesystem::remove(temporary, ec);
}

}  // namespace rv::app
