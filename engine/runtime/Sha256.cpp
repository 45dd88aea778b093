/*
 * Hashes a byte stream in 64-byte blocks. Add buffers a partial block in m_block and hands whole
 * ones to Compress, which folds each into the eight words of m_state. Finish pads the tail,
 * appends the message length in bits, reads the digest out of the state and resets the object for
 * the next message. Splitting the same bytes differently over several Add calls does not change
 * the digest.
 */
#include "engine/runtime/Sha256.h"

#include <algorithm>
#include <cstring>

namespace rv {

namespace {

constexpr std::array<uint32_t, 64> kRound = {
    0x428a2f98u, 0x71374491u, 0xb5c0fbcfu, 0xe9b5dba5u, 0x3956c25bu, 0x59f111f1u, 0x923f82a4u, 0xab1c5ed5u,
    0xd807aa98u, 0x12835b01u, 0x243185beu, 0x550c7dc3u, 0x72be5d74u, 0x80deb1feu, 0x9bdc06a7u, 0xc19bf174u,
    0xe49b69c1u, 0xefbe4786u, 0x0fc19dc6u, 0x240ca1ccu, 0x2de92c6fu, 0x4a7484aau, 0x5cb0a9dcu, 0x76f988dau,
    0x983e5152u, 0xa831c66du, 0xb00327c8u, 0xbf597fc7u, 0xc6e00bf3u, 0xd5a79147u, 0x06ca6351u, 0x14292967u,
    0x27b70a85u, 0x2e1b2138u, 0x4d2c6dfcu, 0x53380d13u, 0x650a7354u, 0x766a0abbu, 0x81c2c92eu, 0x92722c85u,
    0xa2bfe8a1u, 0xa81a664bu, 0xc24b8b70u, 0xc76c51a3u, 0xd192e819u, 0xd6990624u, 0xf40e3585u, 0x106aa070u,
    0x19a4c116u, 0x1e376c08u, 0x2748774cu, 0x34b0bcb5u, 0x391c0cb3u, 0x4ed8aa4au, 0x5b9cca4fu, 0x682e6ff3u,
    0x748f82eeu, 0x78a5636fu, 0x84c87814u, 0x8cc70208u, 0x90befffau, 0xa4506cebu, 0xbef9a3f7u, 0xc67178f2u};

// Needs n between 1 and 31, since n = 0 would shift by 32, which is undefined; the calls below use
// 2 to 25.
constexpr uint32_t Rotr(uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

}  // namespace

void Sha256::Compress(const uint8_t* block) {
    uint32_t w[64];
    // Builds big-endian words byte by byte, so the host's byte order and the block's alignment do
    // not matter: 61 62 63 80 becomes 0x61626380.
    for (int i = 0; i < 16; ++i)
        w[i] = uint32_t{block[4 * i]} << 24 | uint32_t{block[4 * i + 1]} << 16 |
               uint32_t{block[4 * i + 2]} << 8 | uint32_t{block[4 * i + 3]};
    // Each new word reads back at most 16 places, so it uses only entries already filled. The sums
    // rely on unsigned wrap-around.
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    uint32_t e = m_state[4], f = m_state[5], g = m_state[6], h = m_state[7];
    for (int i = 0; i < 64; ++i) {
        const uint32_t t1 =
            h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
        const uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // Moves from h down to a so each value is copied before it is overwritten; e must take d
        // before d changes.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // Adding to the old state, not replacing it, chains this block to all earlier ones.
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
    m_state[4] += e;
    m_state[5] += f;
    m_state[6] += g;
    m_state[7] += h;
}

void Sha256::Add(const void* data, size_t bytes) {
    const auto* p = static_cast<const uint8_t*>(data);
    m_length += bytes;
    // Tops up a partial block first: with 60 bytes held and 10 given, 4 complete the block and 6
    // are left for the code below. If it is still not full, the early return keeps the count just
    // updated.
    if (m_filled > 0) {
        const size_t take = std::min(bytes, m_block.size() - m_filled);
        std::memcpy(m_block.data() + m_filled, p, take);
        m_filled += take;
        p += take;
        bytes -= take;
        if (m_filled < m_block.size()) return;
        Compress(m_block.data());
        m_filled = 0;
    }
    // Whole blocks are hashed straight from the caller's memory; the 0 to 63 bytes left over are
    // buffered.
    for (; bytes >= m_block.size(); p += m_block.size(), bytes -= m_block.size()) Compress(p);
    if (bytes > 0) std::memcpy(m_block.data(), p, bytes);
    m_filled = bytes;
}

void Sha256::AddField(std::string_view text) {
    uint8_t length[8];
    for (int i = 0; i < 8; ++i) length[i] = static_cast<uint8_t>(uint64_t{text.size()} >> (56 - 8 * i));
    Add(length, sizeof length);
    Add(text);
}

Sha256::Digest Sha256::Finish() {
    // Taken before the padding, because the Add calls below raise m_length too.
    const uint64_t bits = m_length * 8;
    const uint8_t one = 0x80;
    Add(&one, 1);
    const uint8_t zero[64] = {};
    // Zeros run up to byte 56 of a block, leaving 8 for the length. A 3-byte message has m_filled
    // 4 here and gets 52 zeros; a 60-byte one has 61 and gets 59, spilling into a second block.
    Add(zero, (m_filled <= 56 ? 56 : 120) - m_filled);
    uint8_t length[8];
    for (int i = 0; i < 8; ++i) length[i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
    Add(length, sizeof length);
    Digest digest;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j) digest[4 * i + j] = static_cast<uint8_t>(m_state[i] >> (24 - 8 * j));
    *this = Sha256();
    return digest;
}

Sha256::Digest Sha256::Of(std::string_view bytes) {
    Sha256 hash;
    hash.Add(bytes);
    return hash.Finish();
}

std::string Sha256::Hex(const Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(digest.size() * 2);
    // High half first, two digits for each byte, so 0x0a gives "0a" and a digest gives 64
    // characters.
    for (uint8_t byte : digest) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

}  // namespace rv
