// Any bytes as a content file: the parser's checks (nesting, fields written
// twice) and every table reader must answer with a message, never crash,
// hang or run out of memory.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/core/CompanionTable.h"
#include "game/core/ContentReader.h"
#include "game/core/MenuTable.h"
#include "game/core/MissionTable.h"
#include "game/core/ModeTable.h"
#include "game/core/TeamTable.h"
#include "game/core/WeaponTable.h"

// Parses the input once and hands the same document to six table readers in turn, each through its
// own ContentReader and root object, so one input is tried against every schema whatever it was
// shaped for. Text that does not parse ends the run early. The order matters in one place: the
// weapon and mode readers run before the mission reader, which takes their results.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto json = game::ContentReader::ParseText(text, "fuzz.json", error);
    if (!json) return 0;
    // These two outlive their blocks because ReadMissionTable takes both. They may be empty or
    // partly filled when the document is no weapon or mode table, so the mission reader is tried
    // with that too.
    std::vector<game::Weapon> weapons;
    std::vector<game::ModeEntry> modes;
    {
        game::ContentReader reader("weapons.json", *json);
        auto root = reader.Root();
        game::ReadWeaponTable(root, weapons);
        root.Finish();
    }
    {
        game::ContentReader reader("modes.json", *json);
        auto root = reader.Root();
        game::ReadModeTable(root, modes);
        root.Finish();
    }
    {
        game::ContentReader reader("mission.json", *json);
        auto root = reader.Root();
        game::MissionTable mission;
        game::ReadMissionTable(root, weapons, modes, mission);
        root.Finish();
    }
    {
        game::ContentReader reader("companions.json", *json);
        auto root = reader.Root();
        std::vector<game::Campanion> companions;
        game::ReadCompanionTable(root, companions);
        root.Finish();
    }
    {
        game::ContentReader reader("teams.json", *json);
        auto root = reader.Root();
        game::TeamTable teams;
        game::ReadTeamTable(root, teams);
        root.Finish();
    }
    {
        game::ContentReader reader("menu.json", *json);
        auto root = reader.Root();
        game::MenuTable menu;
        game::ReadMenuTable(root, menu);
        root.Finish();
    }
    return 0;
}
