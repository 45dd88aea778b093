/*
 * Implements the typed face of the preference store on top of the virtual Read and Write, which
 * leave the storage to a derived class. Getters turn an absent key or one of another kind into a
 * default, and setters count the write before handing the value on. The free functions format keys
 * and values for single lines and do the clamped addition behind AddInt.
 */
#include "engine/prefs/PrefsStore.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/runtime/Log.h"

namespace rv {

const char* KindName(PrefKind kind) {
    switch (kind) {
        case PrefKind::Int:
            return "int";
        case PrefKind::Real:
            return "real";
        case PrefKind::Text:
            return "text";
    }
    // Reached only by a number outside the enum, which a cast can produce.
    return "?";
}

std::string EscapeForLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default: {
                // Where char is signed, the bytes of UTF-8 text above 0x7f would compare as
                // negative and be escaped as control bytes; unsigned, they pass through unchanged.
                const auto byte = static_cast<unsigned char>(c);
                if (byte < 0x20 || byte == 0x7f) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    out += "\\x";
                    // High half first: byte 0x1b becomes \x1b.
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0xf];
                } else {
                    out += c;
                }
            }
        }
    }
    return out;
}

std::string FormatPrefValue(const PrefValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) {
        char buffer[64];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *f);
        return ec == std::errc() ? std::string(buffer, end) : std::string("?");
    }
    return EscapeForLine(std::get<std::string>(value));
}

int32_t SaturatingAdd(int32_t a, int32_t b) {
    // Added in 64 bits, where two 32-bit values cannot overflow: 2147483647 + 1 gives 2147483648
    // here and is then held at 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

void PrefsStore::WarnWrongKind(std::string_view key, const PrefValue& stored, PrefKind expected) const {
    // One warning per key, whatever kinds it is later read as, so a read repeated each frame does
    // not flood the log. The set is mutable because the const getters end up here.
    if (m_wrongKindWarned.count(key)) return;
    m_wrongKindWarned.emplace(key);
    // Relies on the variant's alternatives standing in PrefKind's order.
    const auto kind = static_cast<PrefKind>(stored.index());
    Log::Warning("[Prefs] '" + EscapeForLine(key) + "' holds " + KindName(kind) + " but was read as " +
                 KindName(expected) + "; it reads as " + (expected == PrefKind::Text ? "empty" : "0") + ".");
}

int32_t PrefsStore::GetInt(std::string_view key) const {
    auto v = Read(key);
    if (!v) return 0;
    if (const auto* i = std::get_if<int32_t>(&*v)) return *i;
    WarnWrongKind(key, *v, PrefKind::Int);
    return 0;
}

float PrefsStore::GetReal(std::string_view key) const {
    auto v = Read(key);
    if (!v) return 0.0f;
    if (const auto* f = std::get_if<float>(&*v)) return *f;
    WarnWrongKind(key, *v, PrefKind::Real);
    return 0.0f;
}

std::string PrefsStore::GetText(std::string_view key) const {
    auto v = Read(key);
    if (!v) return std::string();
    // Read returned a copy, so moving the text out leaves the store's own value alone.
    if (auto* s = std::get_if<std::string>(&*v)) return std::move(*s);
    WarnWrongKind(key, *v, PrefKind::Text);
    return std::string();
}

void PrefsStore::SetInt(std::string_view key, int32_t value) {
    CountWrite();
    Write(key, PrefValue(value));
}

void PrefsStore::SetReal(std::string_view key, float value) {
    // Only NaN is replaced; infinities are stored as given.
    if (std::isnan(value)) {
        Log::Warning("[Prefs] '" + std::string(key) + "' was given NaN; stored 0 instead.");
        value = 0.0f;
    }
    CountWrite();
    Write(key, PrefValue(value));
}

void PrefsStore::SetText(std::string_view key, std::string_view value) {
    CountWrite();
    Write(key, PrefValue(std::string(value)));
}

int32_t PrefsStore::AddInt(std::string_view key, int32_t delta) {
    // A key of another kind warns and counts as 0, and SetInt then makes it an integer. That call
    // also counts the write, so it is not counted here.
    const int32_t sum = SaturatingAdd(GetInt(key), delta);
    SetInt(key, sum);
    return sum;
}

}  // namespace rv
