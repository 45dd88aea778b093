#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace rv::app {

// Numbers given on the command line, read with a range check. Each returns
// the empty text when `text` is a number in [min, max] (stored in `out`),
// otherwise one line naming the option, the range and what was given, as in
//   --scene expects a whole number from 0 to 9999, not '99999999999999'
std::string ReadWholeNumber(std::string_view option, std::string_view text, int64_t min, int64_t max,
                            int64_t& out);
std::string ReadWholeNumber(std::string_view option, std::string_view text, uint64_t min, uint64_t max,
                            uint64_t& out);
// A finite decimal number; `aboveMin` makes the lower bound exclusive.
std::string ReadRealNumber(std::string_view option, std::string_view text, double min, double max,
                           bool aboveMin, double& out);

// Narrowing helper for int-sized options.
std::string ReadInt(std::string_view option, std::string_view text, int min, int max, int& out);

}  // namespace rv::app
