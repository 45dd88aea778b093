#include <cstdio>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = rv::app::ParseCommandLine(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "ravelin: %s\n\n%s", parsed.error.c_str(), rv::app::UsageText().c_str());
        return 2;
    }
    rv::app::Application app(std::move(parsed.options));
    return app.Run();
}
