/*
 * Reads command-line numbers strictly and builds the error line when one is refused. The
 * whole-number readers share one template, which parses the entire text, checks the range and only
 * then writes the result, and the real-number reader follows the same order. A caller's variable
 * therefore keeps its old value on failure.
 */
#include "app/NumberArgument.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace rv::app {
namespace {

std::string Quoted(std::string_view text) {
    // The value is shown as given, cut short, on the one line of the message.
    std::string shown;
    // The cast to unsigned matters where char is signed: bytes from 0x80 up would otherwise be
    // negative, compare below 0x20 and turn into '?'.
    for (char c : text.substr(0, 40)) shown += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    if (text.size() > 40) shown += "...";
    return "'" + shown + "'";
}

template <class T>
std::string ReadWhole(std::string_view option, std::string_view text, T min, T max, T& out) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max)
        return std::string(option) + " expects a whole number from " + std::to_string(min) + " to " +
               std::to_string(max) + ", not " + Quoted(text);
    out = value;
    return {};
}

std::string Decimal(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

std::string ReadWholeNumber(std::string_view option, std::string_view text, int64_t min, int64_t max,
                            int64_t& out) {
    return ReadWhole(option, text, min, max, out);
}

std::string ReadWholeNumber(std::string_view option, std::string_view text, uint64_t min, uint64_t max,
                            uint64_t& out) {
    return ReadWhole(option, text, min, max, out);
}

std::string ReadInt(std::string_view option, std::string_view text, int min, int max, int& out) {
    int64_t value = 0;
    // The range check runs in 64 bits against int bounds, so 3000000000 gets the range message and
    // the cast below cannot lose digits.
    std::string error = ReadWhole<int64_t>(option, text, min, max, value);
    if (error.empty()) out = static_cast<int>(value);
    return error;
}

std::string ReadRealNumber(std::string_view option, std::string_view text, double min, double max,
                           bool aboveMin, double& out) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars also accepts "inf" and "nan", which isfinite turns away. With min 0, the text "0"
    // passes unless aboveMin is set.
    const bool inRange = std::isfinite(value) && (aboveMin ? value > min : value >= min) && value <= max;
    if (text.empty() || ec != std::errc() || ptr != end || !inRange)
        return std::string(option) + " expects a number " + (aboveMin ? "above " : "from ") + Decimal(min) +
               (aboveMin ? " and at most " : " to ") + Decimal(max) + ", not " + Quoted(text);
    out = value;
    return {};
}

}  // namespace rv::app
