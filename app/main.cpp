#include <cstdio>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = rv::app::ParseCommandLine(args);
    if (!parsed.ok()) {
        // One line: the fault, and where the options are listed.
        std::fprintf(stderr, "ravelin: %s (ravelin --help lists the options)\n", parsed.error.c_str());
        return 2;
    }
    rv::app::Application app(std::move(parsed.options));
    return app.Run();
}
