#pragma once
#include <string>
#include <vector>

namespace game {

struct ContentReport {
    bool ok = false;
    std::string error;               // the first fault, when not ok
    std::vector<std::string> lines;  // one line of figures per table (and per map)
};

// What `ravelin --validate-content` runs: loads every content table from
// `contentDir` and sums each up in a line. Checks that need more than the
// tables (the maps) add their lines here.
ContentReport ValidateContent(const std::string& contentDir);

}  // namespace game
