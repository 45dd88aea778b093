#include "engine/audio/StockClipCache.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/audio/StockSounds.h"
#include "engine/runtime/Log.h"

namespace rv {

namespace {

constexpr char kMagic[8] = {'R', 'V', 'C', 'L', 'I', 'P', '0', '1'};
// Bounds a damaged header cannot talk its way past.
constexpr uint64_t kMaxSamples = 60ull * 48000ull * 2ull;

struct Header {
    char magic[8];
    uint64_t key;
    uint32_t sampleRate;
    uint32_t channels;
    uint64_t samples;
    uint64_t checksum;
};

uint64_t Fnv(const void* data, size_t bytes, uint64_t h = 1469598103934665603ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// What the made sound depends on besides its code, which the version covers.
uint64_t RecipeKey(const StockSound& sound) {
    std::string recipe = std::string(sound.name) + "|" + std::to_string(sound.seconds) + "|" +
                         (sound.loops ? "loop" : "once") + "|" + RAVELIN_VERSION;
    return Fnv(recipe.data(), recipe.size());
}

}  // namespace

StockClipCache::StockClipCache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

std::filesystem::path StockClipCache::EntryPath(const StockSound& sound) const {
    return m_folder / (std::string(sound.name) + ".clip");
}

std::optional<AudioClip> StockClipCache::Load(const StockSound& sound) const {
    if (m_folder.empty()) return std::nullopt;
    std::ifstream in(EntryPath(sound), std::ios::binary);
    if (!in) return std::nullopt;
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.key != RecipeKey(sound) ||
        header.samples == 0 || header.samples > kMaxSamples || header.channels < 1 || header.channels > 2 ||
        header.sampleRate < 8000 || header.sampleRate > 192000)
        return std::nullopt;
    AudioClip clip;
    clip.name = std::string(sound.name);
    clip.sampleRate = static_cast<int>(header.sampleRate);
    clip.channels = static_cast<int>(header.channels);
    clip.samples.resize(header.samples);
    const auto bytes = static_cast<std::streamsize>(header.samples * sizeof(float));
    if (!in.read(reinterpret_cast<char*>(clip.samples.data()), bytes)) return std::nullopt;
    if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;  // longer than it says
    if (Fnv(clip.samples.data(), static_cast<size_t>(bytes)) != header.checksum) return std::nullopt;
    return clip;
}

bool StockClipCache::Store(const StockSound& sound, const AudioClip& clip) const {
    if (m_folder.empty() || clip.samples.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.key = RecipeKey(sound);
    header.sampleRate = static_cast<uint32_t>(clip.sampleRate);
    header.channels = static_cast<uint32_t>(clip.channels);
    header.samples = clip.samples.size();
    header.checksum = Fnv(clip.samples.data(), clip.samples.size() * sizeof(float));
    // Written aside and renamed, so a run stopped halfway leaves no half entry.
    const std::filesystem::path path = EntryPath(sound);
    const std::filesystem::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(clip.samples.data()),
                  static_cast<std::streamsize>(clip.samples.size() * sizeof(float)));
        if (!out) {
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) std::filesystem::remove(temporary, ec);
    return !ec;
}

AudioClip StockClipCache::Get(const StockSound& sound) const {
    if (auto cached = Load(sound)) return std::move(*cached);
    AudioClip made = MakeStockClip(sound);
    if (!m_folder.empty() && !Store(sound, made))
        Log::Debug("[Audio] could not keep " + made.name + " in " + m_folder.string());
    return made;
}

}  // namespace rv
