#pragma once
#include <string>

namespace rv {

// The process's environment, the one place the game reads it.

// The variable's value; empty when it is not set.
std::string ReadEnvironment(const char* name);

// For tests and tools that run the game under another environment. The
// environment is the process's: nothing else may read it meanwhile.
void WriteEnvironment(const char* name, const std::string& value);
void ClearEnvironment(const char* name);

}  // namespace rv
