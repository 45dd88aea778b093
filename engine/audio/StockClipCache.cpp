/*
 * Gets stock sounds from disk when it can and makes them when it can't. Get tries Load first, then
 * falls back to MakeStockClip and hands the result to Store for the next run. Load and Store build
 * the same path, kind and recipe key, and must agree on the payload layout: two header words, then
 * raw float samples.
 */
#include "engine/audio/StockClipCache.h"

#include <cstdint>
#include <cstring>

#include "engine/audio/StockSounds.h"
#include "engine/platform/CacheEntry.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Sha256.h"

namespace rv {

namespace {

// Version 02 holds the rate, the channels and the samples in a CacheEntry.
constexpr char kKind[] = "RVCLIP02";
// Bounds what an entry may hold: a minute of 48 kHz stereo.
constexpr uint64_t kMaxSamples = 60ull * 48000ull * 2ull;
// Sample rate at byte 0, channel count at byte 4, samples from byte 8 on.
constexpr size_t kHead = 8;

// What the made sound depends on besides its code, which the version covers.
Sha256::Digest RecipeKey(const StockSound& sound) {
    Sha256 hash;
    hash.AddField("stock sound");
    hash.AddField(sound.name);
    // std::to_string writes six decimals, so lengths that differ by less than that share a key.
    hash.AddField(std::to_string(sound.seconds));
    hash.AddField(sound.loops ? "loop" : "once");
    hash.AddField(RAVELIN_VERSION);
    return hash.Finish();
}

// Low byte first on every machine: 44100 (0xAC44) becomes 44 AC 00 00.
void PutWord(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xffu);
}

// The caller must ensure four bytes exist at `at`. The unsigned cast keeps bytes from 0x80 up from
// turning negative where char is signed.
uint32_t WordAt(const std::string& in, size_t at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= uint32_t{static_cast<unsigned char>(in[at + i])} << (8 * i);
    return value;
}

}  // namespace

StockClipCache::StockClipCache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

std::filesystem::path StockClipCache::EntryPath(const StockSound& sound) const {
    return m_folder / (std::string(sound.name) + ".clip");
}

std::optional<AudioClip> StockClipCache::Load(const StockSound& sound) const {
    if (m_folder.empty()) return std::nullopt;
    const CacheEntry entry(EntryPath(sound), kKind, RecipeKey(sound));
    // The limit comes to 8 + 5,760,000 * 4 = 23,040,008 bytes.
    const std::optional<std::string> payload = entry.Load(kHead + kMaxSamples * sizeof(float));
    if (!payload || payload->size() < kHead) return std::nullopt;
    const uint32_t sampleRate = WordAt(*payload, 0);
    const uint32_t channels = WordAt(*payload, 4);
    // Must come to whole frames: in stereo a frame is 8 bytes, so 12 bytes are refused.
    const size_t bytes = payload->size() - kHead;
    // The digest vouches for the bytes, not for sense in them.
    if (channels < 1 || channels > 2 || sampleRate < 8000 || sampleRate > 192000 || bytes == 0 ||
        bytes % (sizeof(float) * channels) != 0)
        return std::nullopt;
    AudioClip clip;
    clip.name = std::string(sound.name);
    clip.sampleRate = static_cast<int>(sampleRate);
    clip.channels = static_cast<int>(channels);
    clip.samples.resize(bytes / sizeof(float));
    std::memcpy(clip.samples.data(), payload->data() + kHead, bytes);
    return clip;
}

bool StockClipCache::Store(const StockSound& sound, const AudioClip& clip) const {
    // Holds clips to the same sample limit that Load reads with.
    if (m_folder.empty() || clip.samples.empty() || clip.samples.size() > kMaxSamples) return false;
    std::string payload;
    payload.reserve(kHead + clip.samples.size() * sizeof(float));
    PutWord(payload, static_cast<uint32_t>(clip.sampleRate));
    PutWord(payload, static_cast<uint32_t>(clip.channels));
    payload.append(reinterpret_cast<const char*>(clip.samples.data()), clip.samples.size() * sizeof(float));
    return CacheEntry(EntryPath(sound), kKind, RecipeKey(sound)).Store(payload);
}

AudioClip StockClipCache::Get(const StockSound& sound) const {
    if (auto cached = Load(sound)) return std::move(*cached);
    AudioClip made = MakeStockClip(sound);
    // A failed write costs only a log line; the caller still gets the made clip.
    if (!m_folder.empty() && !Store(sound, made))
        Log::Debug("[Audio] could not keep " + made.name + " in " + m_folder.string());
    return made;
}

}  // namespace rv
