// Writes the game's icon at the sizes desktops look for, in the hicolor
// theme's layout: OUT/<N>x<N>/apps/<name>.png. The build runs it, so the
// installed icons are the same drawing the window shows.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/render/PictureRegistry.h"
#include "game/art/AppIconArt.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: ravelin-icons OUTDIR NAME\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    for (int size : {32, 48, 64, 128, 256, 512}) {
        const std::string sized = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = out / sized / "apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const std::filesystem::path file = folder / (std::string(argv[2]) + ".png");
        if (ec || !rv::PictureRegistry::SavePng(file.string(), rv::art::DrawAppIcon(size))) {
            std::fprintf(stderr, "ravelin-icons: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    return 0;
}
