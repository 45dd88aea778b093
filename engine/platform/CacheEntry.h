#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/Sha256.h"

namespace rv {

// One file of a cache, which is only ever a help: what it holds can always
// be made again, so anything wrong with an entry costs only that work. An
// entry is an eight-byte kind, the SHA-256 of what its payload was made from
// (the key: a picture's name and the build, the maps' bytes, ...), the
// payload, and the SHA-256 of all that, so a damaged, cut or planted entry is
// told apart from a whole one.
class CacheEntry {
  public:
    static constexpr size_t kKindSize = 8;
    // Bytes an entry adds to its payload.
    static constexpr size_t kOverhead = kKindSize + 2 * sizeof(Sha256::Digest);

    // `kind` is eight characters ("RVPICT02"); it changes with the payload's layout.
    CacheEntry(std::filesystem::path file, std::string_view kind, const Sha256::Digest& key);

    // The payload of a whole entry of this kind and key, at most `maxPayload`
    // bytes. A missing entry is nothing; any other refusal writes one line
    // to the log saying why, and the caller makes the thing again.
    std::optional<std::string> Load(size_t maxPayload) const;
    // Best effort: false when the entry could not be written.
    bool Store(std::string_view payload) const;

    const std::filesystem::path& File() const { return m_file; }

  private:
    std::filesystem::path m_file;
    std::string m_kind;
    Sha256::Digest m_key;
};

}  // namespace rv
