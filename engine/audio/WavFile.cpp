/*
 * Reads WAV files into float clips and writes clips as 16-bit PCM. Loading lets SDL parse and
 * convert the file, then copies the result into a clip that owns its samples; saving builds the
 * whole file in memory and writes it in one go. Both report failure by their return value and, if
 * the caller passed a string, a message that begins with the path.
 */
#include "engine/audio/WavFile.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

namespace rv {

namespace {

// Frees SDL's buffer on every way out of LoadWav, early returns included. A copy would free the
// same data twice, so keep it a plain local.
struct WavBuffer {
    Uint8* data = nullptr;
    ~WavBuffer() { SDL_FreeWAV(data); }
};

void Fail(std::string* error, const std::filesystem::path& path, const std::string& why) {
    if (error) *error = path.string() + ": " + why;
}

// Lowest byte first whatever the machine's own order: 0x1234 in two bytes is written as 34 12. At
// most 4 bytes, since a larger shift would be undefined.
void PutLe(std::vector<char>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::optional<AudioClip> LoadWav(const std::filesystem::path& path, std::string* error) {
    SDL_AudioSpec format{};
    WavBuffer wav;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.string().c_str(), &format, &wav.data, &length)) {
        Fail(error, path, std::string("not a readable WAV file (") + SDL_GetError() + ")");
        return std::nullopt;
    }
    if (length == 0 || format.channels == 0 || format.freq <= 0) {
        Fail(error, path, "the WAV file holds no sound");
        return std::nullopt;
    }
    // Mono and stereo stay as they are, and anything wider is mixed down to stereo. The rate is
    // passed unchanged below, so no resampling takes place.
    const Uint8 channels = std::min<Uint8>(format.channels, 2);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, channels,
                          format.freq) < 0) {
        Fail(error, path, std::string("cannot convert its sample format (") + SDL_GetError() + ")");
        return std::nullopt;
    }
    // SDL converts in place, so the buffer must hold the largest stage: 16-bit samples double in
    // size as floats, and 1000 bytes need at least 2000.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), wav.data, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Fail(error, path, std::string("cannot convert its sample format (") + SDL_GetError() + ")");
        return std::nullopt;
    }
    // Data already in the wanted form skips the conversion, and then the loaded length is the
    // right one.
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    AudioClip clip;
    clip.name = path.stem().string();
    clip.sampleRate = format.freq;
    clip.channels = channels;
    // The division drops a trailing part of a sample.
    clip.samples.resize(bytes / sizeof(float));
    std::memcpy(clip.samples.data(), work.data(), clip.samples.size() * sizeof(float));
    // A float file can carry NaN or infinity, which would spread through any later mixing or
    // filtering.
    for (float& s : clip.samples)
        if (!std::isfinite(s)) s = 0.0f;
    return clip;
}

bool SaveWav(const AudioClip& clip, const std::filesystem::path& path, std::string* error) {
    const auto channels = static_cast<uint32_t>(std::max(clip.channels, 1));
    const auto rate = static_cast<uint32_t>(std::max(clip.sampleRate, 1));
    const auto dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // Counts everything after this field: the 44-byte header less its first 8 bytes, plus the
    // samples.
    PutLe(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, channels, 2);
    PutLe(out, rate, 4);
    // Bytes per second, then bytes per frame: stereo at 44100 gives 176400 and 4.
    PutLe(out, rate * channels * 2, 4);
    PutLe(out, channels * 2, 2);
    PutLe(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe(out, dataBytes, 4);
    for (float s : clip.samples) {
        // Clamping comes before the scaling because a value beyond 16 bits would wrap to the other
        // sign in the cast. Full scale becomes 32767 or -32767.
        const float v = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        PutLe(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0f))), 2);
    }
    // Opened only once all bytes are ready. An existing file is emptied here, so a failed write
    // does not bring its old content back.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file || !file.write(out.data(), static_cast<std::streamsize>(out.size()))) {
        Fail(error, path, "cannot be written");
        return false;
    }
    return true;
}

}  // namespace rv
