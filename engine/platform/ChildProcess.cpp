#include "engine/platform/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "engine/platform/PlatformFolders.h"

namespace rv {

int RunShellCommand(const std::string& commandLine) {
    const int status = std::system(commandLine.c_str());
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<std::string> RunSelf(const std::vector<std::string>& arguments, size_t limit) {
    const std::string self = ExecutablePath().string();
    if (self.empty()) return std::nullopt;
    // Made before the fork: the child may only call what is safe after it.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(self.c_str()));
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        close(ends[1]);
        execv(self.c_str(), argv.data());
        _exit(127);
    }
    close(ends[1]);
    std::string out;
    if (child > 0) {
        // Read to the end, keeping only the first `limit` bytes: a child whose
        // pipe closed early would die of it and look like a failed run.
        char buffer[512];
        for (;;) {
            const ssize_t got = read(ends[0], buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            if (out.size() < limit)
                out.append(buffer, std::min(static_cast<size_t>(got), limit - out.size()));
        }
    }
    close(ends[0]);
    if (child < 0) return std::nullopt;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}

}  // namespace rv
