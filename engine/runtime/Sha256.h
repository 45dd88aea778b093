#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rv {

// SHA-256 (FIPS 180-4), fed in pieces. The caches key and check their
// entries with it: unlike a fast 64-bit hash, no one can make a second
// content that matches a stored digest.
class Sha256 {
  public:
    using Digest = std::array<uint8_t, 32>;

    void Add(const void* data, size_t bytes);
    void Add(std::string_view bytes) { Add(bytes.data(), bytes.size()); }
    // A text with its length before it, so two texts fed one after the
    // other cannot be read as two others ("ab" + "c" against "a" + "bc").
    void AddField(std::string_view text);
    // The digest of all that was added; the hash starts again after it.
    Digest Finish();

    static Digest Of(std::string_view bytes);
    static std::string Hex(const Digest& digest);

  private:
    void Compress(const uint8_t* block);

    std::array<uint32_t, 8> m_state = {0x6a09e667u, 0xbb67ae85u, 0x3c6ef372u, 0xa54ff53au,
                                       0x510e527fu, 0x9b05688cu, 0x1f83d9abu, 0x5be0cd19u};
    std::array<uint8_t, 64> m_block{};
    size_t m_filled = 0;
    uint64_t m_length = 0;  // bytes added so far
};

}  // namespace rv
