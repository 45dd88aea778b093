#include "engine/render/PictureCache.h"

#include <cctype>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/platform/ProcessInfo.h"
#include "engine/render/FrameFingerprint.h"

namespace rv {

namespace {

constexpr char kMagic[8] = {'R', 'V', 'P', 'I', 'C', 'T', '0', '1'};
constexpr uint32_t kLargestSide = 8192;
constexpr int kSmallestKept = 256 * 256;

struct Header {
    char magic[8];
    uint64_t key;
    uint32_t width;
    uint32_t height;
    uint64_t checksum;
};

uint64_t Checksum(const Bitmap& bitmap) {
    FrameFingerprint f;
    f.Add(bitmap.Data(), bitmap.ByteSize());
    return f.Value();
}

}  // namespace

PictureCache::PictureCache(std::filesystem::path folder, std::string buildKey)
    : m_folder(std::move(folder)), m_buildKey(std::move(buildKey)) {}

bool PictureCache::WorthKeeping(const Bitmap& bitmap) {
    return bitmap.Width() * bitmap.Height() >= kSmallestKept;
}

uint64_t PictureCache::KeyOf(std::string_view name) const {
    FrameFingerprint f;
    f.AddText(std::string(name));
    f.AddText(m_buildKey);
    return f.Value();
}

std::filesystem::path PictureCache::EntryPath(std::string_view name) const {
    std::string file(name);
    for (char& c : file)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') c = '_';
    return m_folder / (file + ".rgba");
}

std::optional<Bitmap> PictureCache::Load(std::string_view name) const {
    if (m_folder.empty() || m_buildKey.empty()) return std::nullopt;
    std::ifstream in(EntryPath(name), std::ios::binary);
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return std::nullopt;
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.key != KeyOf(name)) return std::nullopt;
    if (h.width == 0 || h.height == 0 || h.width > kLargestSide || h.height > kLargestSide)
        return std::nullopt;
    Bitmap bitmap(static_cast<int>(h.width), static_cast<int>(h.height));
    if (!in.read(reinterpret_cast<char*>(bitmap.Data()), static_cast<std::streamsize>(bitmap.ByteSize())))
        return std::nullopt;
    if (in.peek() != std::char_traits<char>::eof() || Checksum(bitmap) != h.checksum) return std::nullopt;
    return bitmap;
}

bool PictureCache::Store(std::string_view name, const Bitmap& bitmap) const {
    if (m_folder.empty() || m_buildKey.empty() || bitmap.Empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    const std::filesystem::path path = EntryPath(name);
    // Written aside and renamed, so a reader never sees half an entry.
    const std::filesystem::path temporary = path.string() + "." + std::to_string(ProcessId());
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.key = KeyOf(name);
    h.width = static_cast<uint32_t>(bitmap.Width());
    h.height = static_cast<uint32_t>(bitmap.Height());
    h.checksum = Checksum(bitmap);
    bool ok;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(bitmap.Data()),
                  static_cast<std::streamsize>(bitmap.ByteSize()));
        ok = static_cast<bool>(out.flush());
    }
    if (ok) std::filesystem::rename(temporary, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace rv
