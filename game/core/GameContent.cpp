/*
 * Builds the complete game content from a directory of JSON tables and the maps. Each table is
 * parsed, read and checked for leftover fields in turn; then the maps are loaded, and the tables
 * that refer to them are checked against them. The first fault ends the load with a message naming
 * its file.
 */
#include "game/core/GameContent.h"

#include <filesystem>

#include "game/core/CompanionTable.h"
#include "game/core/ContentReader.h"
#include "game/core/MenuTable.h"
#include "game/core/MissionTable.h"
#include "game/core/ModeTable.h"
#include "game/core/TeamTable.h"
#include "game/core/WeaponTable.h"

namespace game {
namespace {

struct TableFile {
    const char* file;
    void (*read)(ContentReader::Object& root, GameContent& content);
};

// The order matters: briefings are read against the modes, and the mission table against weapons
// and modes, so those must already be filled. A reader placed earlier would see empty tables.
const TableFile kTables[] = {
    {"weapons.json", [](ContentReader::Object& root, GameContent& c) { ReadWeaponTable(root, c.weapons); }},
    {"modes.json", [](ContentReader::Object& root, GameContent& c) { ReadModeTable(root, c.modes); }},
    {"briefings.json",
     [](ContentReader::Object& root, GameContent& c) { ReadBriefingTable(root, c.modes, c.briefings); }},
    {"mission.json", [](ContentReader::Object& root,
                        GameContent& c) { ReadMissionTable(root, c.weapons, c.modes, c.mission); }},
    {"companions.json",
     [](ContentReader::Object& root, GameContent& c) { ReadCompanionTable(root, c.companions); }},
    {"teams.json", [](ContentReader::Object& root, GameContent& c) { ReadTeamTable(root, c.teams); }},
    {"menu.json", [](ContentReader::Object& root, GameContent& c) { ReadMenuTable(root, c.menu); }},
};

}  // namespace

bool LoadGameContent(const std::string& contentDir, GameContent& out, std::string& error) {
    // Filled aside and moved out at the very end, so a failed load leaves the caller's content as
    // it was.
    GameContent content;
    for (const TableFile& table : kTables) {
        const std::string path = (std::filesystem::path(contentDir) / table.file).string();
        auto json = ContentReader::ParseFile(path, error);
        if (!json) return false;
        ContentReader reader(path, *json);
        auto root = reader.Root();
        table.read(root, content);
        // Must follow the table's reader, since any field not yet read is reported as unknown, and
        // precede the ok() test, which picks that fault up.
        root.Finish();
        if (!reader.ok()) {
            error = reader.Error();
            return false;
        }
    }
    if (!LoadMaps(contentDir, content.maps, error)) return false;
    // These checks return only the fault, empty when there is none, so the file's path is put in
    // front here. They have to wait for LoadMaps, as they compare against its result.
    if (std::string fault = CheckLevelsAgainstMaps(content.modes, content.maps); !fault.empty()) {
        error = (std::filesystem::path(contentDir) / "modes.json").string() + ": " + fault;
        return false;
    }
    if (std::string fault = CheckBriefingsAgainstMaps(content.briefings, content.maps); !fault.empty()) {
        error = (std::filesystem::path(contentDir) / "briefings.json").string() + ": " + fault;
        return false;
    }
    if (std::string fault = CheckMenuAgainstMaps(content.menu, content.maps); !fault.empty()) {
        error = (std::filesystem::path(contentDir) / "menu.json").string() + ": " + fault;
        return false;
    }
    out = std::move(content);
    return true;
}

}  // namespace game
