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
            default:
                out += c;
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
    const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

int32_t PrefsStore::GetInt(std::string_view key) const {
    auto v = Read(key);
    const auto* i = v ? std::get_if<int32_t>(&*v) : nullptr;
    return i ? *i : 0;
}

float PrefsStore::GetReal(std::string_view key) const {
    auto v = Read(key);
    const auto* f = v ? std::get_if<float>(&*v) : nullptr;
    return f ? *f : 0.0f;
}

std::string PrefsStore::GetText(std::string_view key) const {
    auto v = Read(key);
    auto* s = v ? std::get_if<std::string>(&*v) : nullptr;
    return s ? std::move(*s) : std::string();
}

void PrefsStore::SetInt(std::string_view key, int32_t value) {
    Write(key, PrefValue(value));
}

void PrefsStore::SetReal(std::string_view key, float value) {
    if (std::isnan(value)) {
        Log::Warning("[Prefs] '" + std::string(key) + "' was given NaN; stored 0 instead.");
        value = 0.0f;
    }
    Write(key, PrefValue(value));
}

void PrefsStore::SetText(std::string_view key, std::string_view value) {
    Write(key, PrefValue(std::string(value)));
}

int32_t PrefsStore::AddInt(std::string_view key, int32_t delta) {
    const int32_t sum = SaturatingAdd(GetInt(key), delta);
    SetInt(key, sum);
    return sum;
}

}  // namespace rv
