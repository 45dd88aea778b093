#pragma once
#include <optional>
#include <string>
#include <vector>

namespace rv {

// Running another program and waiting for it, for tools and tests that drive
// the game or a bench from outside.

// Runs a shell command line and gives its exit code; -1 when it did not exit
// on its own (a signal) or could not be started.
int RunShellCommand(const std::string& commandLine);

// Starts this very executable again with the given arguments (no shell in
// between) and gives what it wrote on its standard output, up to `limit`
// bytes; nothing when it could not be started or did not exit with 0.
std::optional<std::string> RunSelf(const std::vector<std::string>& arguments, size_t limit = 4096);

}  // namespace rv
