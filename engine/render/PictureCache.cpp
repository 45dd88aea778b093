/*
 * Packs a bitmap into one byte string, width and height first and the raw pixels after them,
 * unpacks it again, and leaves the disk work to CacheEntry. Store and Load derive the same path
 * and key from a name, so what one writes the other finds. Both give up at once while the folder
 * or the build key is empty, and both hold to the same largest side.
 */
#include "engine/render/PictureCache.h"

#include <cctype>
#include <cstring>

#include "engine/platform/CacheEntry.h"

namespace rv {

namespace {

// Version 02 holds the size and pixels in a CacheEntry.
constexpr char kKind[] = "RVPICT02";
// Bounds what an entry may hold, so a planted one costs at most one read of
// this size; no picture the game paints comes near it.
constexpr uint32_t kLargestSide = 4096;
constexpr int kSmallestKept = 256 * 256;

// Least significant byte first, whatever the machine's own order: 300 goes out as the bytes 44, 1,
// 0, 0.
void PutWord(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xffu);
}

uint32_t WordAt(const std::string& in, size_t at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= uint32_t{static_cast<unsigned char>(in[at + i])} << (8 * i);
    return value;
}

}  // namespace

PictureCache::PictureCache(std::filesystem::path folder, std::string buildKey)
    : m_folder(std::move(folder)), m_buildKey(std::move(buildKey)) {}

// Goes by area, not by side: 512 by 128 makes 65536 pixels and is kept, 255 by 256 makes 65280 and
// is not.
bool PictureCache::WorthKeeping(const Bitmap& bitmap) {
    return bitmap.Width() * bitmap.Height() >= kSmallestKept;
}

Sha256::Digest PictureCache::KeyOf(std::string_view name) const {
    Sha256 hash;
    hash.AddField("picture");
    hash.AddField(name);
    hash.AddField(m_buildKey);
    return hash.Finish();
}

std::filesystem::path PictureCache::EntryPath(std::string_view name) const {
    std::string file(name);
    for (char& c : file)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') c = '_';
    return m_folder / (file + ".rgba");
}

std::optional<Bitmap> PictureCache::Load(std::string_view name) const {
    if (m_folder.empty() || m_buildKey.empty()) return std::nullopt;
    const CacheEntry entry(EntryPath(name), kKind, KeyOf(name));
    const std::optional<std::string> payload = entry.Load(8 + size_t{kLargestSide} * kLargestSide * 4);
    if (!payload) return std::nullopt;
    // A payload too short to hold both sides gives zeros here, which the check below turns away.
    const uint32_t width = payload->size() >= 8 ? WordAt(*payload, 0) : 0;
    const uint32_t height = payload->size() >= 8 ? WordAt(*payload, 4) : 0;
    // The digest vouches for the bytes, not for sense in them.
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
        payload->size() != 8 + size_t{width} * height * 4)
        return std::nullopt;
    Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
    std::memcpy(bitmap.Data(), payload->data() + 8, bitmap.ByteSize());
    return bitmap;
}

bool PictureCache::Store(std::string_view name, const Bitmap& bitmap) const {
    if (m_folder.empty() || m_buildKey.empty() || bitmap.Empty()) return false;
    if (bitmap.Width() > static_cast<int>(kLargestSide) || bitmap.Height() > static_cast<int>(kLargestSide))
        return false;
    std::string payload;
    payload.reserve(8 + bitmap.ByteSize());
    PutWord(payload, static_cast<uint32_t>(bitmap.Width()));
    PutWord(payload, static_cast<uint32_t>(bitmap.Height()));
    payload.append(reinterpret_cast<const char*>(bitmap.Data()), bitmap.ByteSize());
    return CacheEntry(EntryPath(name), kKind, KeyOf(name)).Store(payload);
}

}  // namespace rv
