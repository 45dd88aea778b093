#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rv {

// Whole-file reads and writes that nothing lying at the path can stall or
// flood: what a cache or any file others may have replaced is read with.

// The bytes of the regular file at `path`, if it holds at most `maxBytes`.
// It is opened without blocking, so a FIFO, a device or a socket put there
// is refused at once instead of waited on or read without end. Otherwise
// nothing, and `fault` says why ("is missing", "is a FIFO, not a file",
// "holds more than 4096 bytes", ...); `missing` tells the ordinary absence
// apart from the rest.
struct RegularFileFault {
    std::string text;
    bool missing = false;
};
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, size_t maxBytes,
                                           RegularFileFault& fault);

// Writes `bytes` to a new file of its own beside `path` and renames it over
// `path`, so a reader sees the old file or the new one, never half of one,
// and whatever lay at `path` (a FIFO, a link to a device) is replaced, not
// written through. The folder is made if needed. False, with nothing left
// behind, when any step fails.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace rv
