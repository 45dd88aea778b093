#pragma once
#include <string>

namespace rv {

// `text` as a JSON string literal, quotes included: quotes and backslashes
// escaped, control bytes as \u00XX, everything else as it is.
std::string JsonText(const std::string& text);

}  // namespace rv
