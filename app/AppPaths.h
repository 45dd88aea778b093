#pragma once
#include <filesystem>
#include <string>

#include "app/CommandLine.h"

namespace rv::app {

// Where the store file lives: --prefs, else $XDG_DATA_HOME/ravelin/prefs.db,
// else ~/.local/share/ravelin/prefs.db. The default folder is created. Empty
// (with `error` set) when there is no home to put it in.
std::string ResolvePrefsPath(const Options& options, std::string& error);

// Where content is read from: --content, else $RAVELIN_CONTENT_DIR, else an
// installed game's <prefix>/share/ravelin/content, else the source tree's
// content/ when it exists, else content/ next to the executable.
std::string ResolveContentDir(const Options& options);

// A file or folder in the game's cache ("sounds", "pictures",
// "maps-checked"); empty when the platform gives no cache folder, and then
// nothing is kept.
std::filesystem::path ResolveCachePath(const std::string& name);

// A folder of shipped assets ("pictures", "sounds"), looked for as content is:
// <prefix>/share/ravelin/assets/<sub>, the source tree's, next to the executable.
std::string ResolveAssetsDir(const std::string& sub);

}  // namespace rv::app
