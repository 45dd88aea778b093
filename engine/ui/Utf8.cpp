/*
 * Counts, cleans and cuts UTF-8 text by code points. The forward walks share SequenceLength, which
 * returns 0 for a broken sequence; they then step a single byte, so each loop moves on whatever
 * the input. CountCodePoints and Truncate count such a byte as one, while SingleLine drops it.
 * PopBack works backwards from the end without decoding.
 */
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cstdint>

namespace rv::utf8 {

namespace {

// Length of the well-formed sequence starting at text[i], or 0 when broken.
// Rejects overlong forms, surrogates and values past U+10FFFF.
size_t SequenceLength(std::string_view text, size_t i, uint32_t* codePoint = nullptr) {
    // Plain char may be signed, and bytes from 0x80 up would then compare as negative numbers.
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    size_t length;
    uint32_t cp;
    if (lead < 0x80) {
        if (codePoint) *codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as broken.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        const uint8_t b = byte(i + k);
        if ((b & 0xC0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // Two-byte forms need no overlong check, because leads C0 and C1 were refused above.
    if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    if (codePoint) *codePoint = cp;
    return length;
}

}  // namespace

size_t CountCodePoints(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t length = SequenceLength(text, i);
        i += length ? length : 1;
        ++count;
    }
    return count;
}

std::string SingleLine(std::string_view text, size_t maxCodePoints) {
    std::string out;
    // The limit defaults to the largest size_t, so the text's size has to cap the reservation.
    out.reserve(std::min(text.size(), maxCodePoints));
    for (size_t i = 0, kept = 0; i < text.size() && kept < maxCodePoints;) {
        uint32_t cp = 0;
        const size_t length = SequenceLength(text, i, &cp);
        if (length == 0) {
            ++i;
            continue;
        }
        const bool control = cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029;
        if (!control) {
            out.append(text.substr(i, length));
            // Only kept code points use up the limit; dropped ones are free.
            ++kept;
        }
        i += length;
    }
    return out;
}

std::string Truncate(std::string_view text, size_t count) {
    size_t i = 0;
    for (size_t n = 0; n < count && i < text.size(); ++n) {
        const size_t length = SequenceLength(text, i);
        i += length ? length : 1;
    }
    return std::string(text.substr(0, i));
}

bool PopBack(std::string& text) {
    if (text.empty()) return false;
    // For the bytes 61 C3 A9, i starts at 2, steps back to 1 and the erase leaves 61.
    size_t i = text.size() - 1;
    // Step back over continuation bytes to the lead byte, at most three.
    for (int k = 0; k < 3 && i > 0 && (static_cast<uint8_t>(text[i]) & 0xC0u) == 0x80u; ++k) --i;
    text.erase(i);
    return true;
}

}  // namespace rv::utf8
