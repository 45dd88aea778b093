/*
 * Wraps the C library's calls on the process environment.
 */
#include "engine/platform/Environment.h"

#include <cstdlib>

namespace rv {

std::string ReadEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is unset and one set to nothing look alike here.
    return value ? value : "";
}

void WriteEnvironment(const char* name, const std::string& value) {
    ::setenv(name, value.c_str(), 1);
}

void ClearEnvironment(const char* name) {
    ::unsetenv(name);
}

}  // namespace rv
