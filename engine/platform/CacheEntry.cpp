#include "engine/platform/CacheEntry.h"

#include <cstring>

#include "engine/platform/RegularFile.h"
#include "engine/runtime/Log.h"

namespace rv {

namespace {

constexpr size_t kDigestSize = sizeof(Sha256::Digest);

void Refuse(const std::filesystem::path& file, const std::string& why, LogLevel level = LogLevel::Warning) {
    Log::Write(level, "[Cache] " + file.string() + " " + why + "; it is ignored and made again.");
}

}  // namespace

CacheEntry::CacheEntry(std::filesystem::path file, std::string_view kind, const Sha256::Digest& key)
    : m_file(std::move(file)), m_kind(kind.substr(0, kKindSize)), m_key(key) {
    m_kind.resize(kKindSize, ' ');
}

std::optional<std::string> CacheEntry::Load(size_t maxPayload) const {
    if (m_file.empty()) return std::nullopt;
    RegularFileFault fault;
    std::optional<std::string> bytes = ReadRegularFile(m_file, maxPayload + kOverhead, fault);
    if (!bytes) {
        if (!fault.missing) Refuse(m_file, fault.text);
        return std::nullopt;
    }
    const std::string_view all(*bytes);
    // An entry of another kind is most often one an older or newer build
    // wrote in its own layout: ordinary, not worth a warning.
    if (all.size() < kOverhead || all.substr(0, kKindSize) != m_kind) {
        Refuse(m_file, "is not a cache entry of its kind", LogLevel::Debug);
        return std::nullopt;
    }
    const std::string_view body = all.substr(0, all.size() - kDigestSize);
    const Sha256::Digest whole = Sha256::Of(body);
    if (std::memcmp(whole.data(), all.data() + body.size(), kDigestSize) != 0) {
        Refuse(m_file, "is damaged (its digest does not match)");
        return std::nullopt;
    }
    // A whole entry of another key is the ordinary leftover of an earlier
    // build or of other content, not a fault worth a warning.
    if (std::memcmp(m_key.data(), all.data() + kKindSize, kDigestSize) != 0) {
        Refuse(m_file, "was made from something else", LogLevel::Debug);
        return std::nullopt;
    }
    bytes->erase(bytes->size() - kDigestSize);
    bytes->erase(0, kKindSize + kDigestSize);
    return bytes;
}

bool CacheEntry::Store(std::string_view payload) const {
    if (m_file.empty()) return false;
    std::string bytes;
    bytes.reserve(payload.size() + kOverhead);
    bytes += m_kind;
    bytes.append(reinterpret_cast<const char*>(m_key.data()), kDigestSize);
    bytes += payload;
    const Sha256::Digest whole = Sha256::Of(bytes);
    bytes.append(reinterpret_cast<const char*>(whole.data()), kDigestSize);
    return ReplaceFile(m_file, bytes);
}

}  // namespace rv
