/*
 * Reads the six modes and their levels from JSON, refuses tables whose parts disagree, and answers
 * lookups by mode index. ReadModeTable builds a local table through ReadLevel and ReadSniperEnemy
 * and hands it over as its last step. CheckLevelsAgainstMaps then compares a table that was read
 * with the maps, relying on the lower bounds already enforced here. MenuModes copies the table
 * into the menu's records. Two constant arrays in mode-index order tie index, enumerator and word
 * together.
 */
#include "game/core/ModeTable.h"

#include <cctype>
#include <set>

namespace game {
namespace {

// The position in both arrays is the mode index, so their orders must match: index 3 is Galting
// here and "galting" below. ReadModeTable holds the content to this same order.
constexpr GameModes kModeAt[kModeCount] = {GameModes::Sniper,  GameModes::Assault,   GameModes::TDM,
                                           GameModes::Galting, GameModes::Companion, GameModes::TeamsUp};
// Kept in lower case, because ModeIndexOfWord lowers its input before comparing.
constexpr const char* kModeWords[kModeCount] = {"sniper",  "assault",   "tdm",
                                                "galting", "companion", "teamsup"};

// ReadModeTable applies this both ways: a mode that answers true must have levels, and one that
// answers false must have none.
bool HasLevels(GameModes mode) {
    return mode != GameModes::TDM && mode != GameModes::TeamsUp;
}

void ReadSniperEnemy(ContentReader::Object& o, SniperEnemyEntry& e) {
    o.RequiredEnum("type", EnumNames<EnemyType>(), e.type);
    o.RequiredEnum("behaviour", EnumNames<EnemyBehaviour>(), e.behaviour);
    o.Required("target", e.target);
    o.Required("hitPoints", e.hitPoints);
    o.Required("damage", e.damage);
    o.Optional("wayPointCount", e.wayPointCount);
    o.Optional("guardedSpot", e.guardedSpot);
    if (!o.ok()) return;
    // One chain, so an enemy reports the first rule it breaks. The lower bounds on hitPoints and
    // damage are written negated so that a NaN, which fails every ordered comparison, is refused
    // too. Zero hit points fail, while zero damage passes.
    if (e.type != EnemyType::Simple && e.type != EnemyType::Boss)
        o.Fail("type", "only Simple and Boss enemies have templates in a mission");
    else if (e.behaviour == EnemyBehaviour::none)
        o.Fail("behaviour", "an enemy with no behaviour never moves nor gets its hit points");
    else if (e.target < 0)
        o.Fail("target", "a target is a position in the placement's list of targets, from 0");
    else if (!(e.hitPoints > 0.0f) || e.hitPoints > 100000.0f)
        o.Fail("hitPoints", "expected hit points above 0");
    else if (!(e.damage >= 0.0f) || e.damage > 10000.0f)
        o.Fail("damage", "expected a damage of 0 or more");
    else if (e.guardedSpot >= 0 && e.behaviour != EnemyBehaviour::MoveToTarget &&
             e.behaviour != EnemyBehaviour::Runing)
        o.Fail("guardedSpot", "only MoveToTarget and Runing enemies head for a target");
    else {
        o.CheckRange("wayPointCount", e.wayPointCount, 0, 32);
        // -1 stays legal as "no guarded spot". The upper limit is a coarse one;
        // CheckLevelsAgainstMaps compares the number with the spots each map really has.
        o.CheckRange("guardedSpot", e.guardedSpot, -1, 1000);
    }
}

// Reads all fields first, then judges them by level type: a Reward level is settled inside the
// switch, while Shooting and Boss levels go on to the count and enemy checks. The mode decides
// only whether the level must list its enemies or must not.
void ReadLevel(ContentReader::Object& o, LevelEntry& level, GameModes mode) {
    o.Required("name", level.name);
    o.RequiredEnum("type", EnumNames<LevelType>(), level.type);
    o.Required("description", level.description);
    o.Required("briefing", level.briefing);
    o.Required("perkPoints", level.perkPoints);
    o.Required("minimumReward", level.minimumReward);
    o.Optional("enemiesCount", level.enemiesCount);
    o.Optional("guarded", level.guarded);
    o.Optional("placement", level.placement);
    o.OptionalArray("enemies", [&](ContentReader::Object& e, size_t) {
        SniperEnemyEntry entry;
        ReadSniperEnemy(e, entry);
        level.enemies.push_back(entry);
    });
    o.OptionalArray("rewards", [&](ContentReader::Object& r, size_t) {
        GameReward reward;
        r.Required("name", reward.name);
        r.RequiredEnum("rewardType", EnumNames<RewardType>(), reward.rewardType);
        // The kind is judged only after both fields were read, so a failed read is not reported a
        // second time as a bad kind.
        if (r.ok() && (reward.rewardType == RewardType::none || reward.rewardType == RewardType::PerPoints))
            r.Fail("rewardType",
                   "a reward box of this kind releases a pickup that gives nothing and is never counted");
        level.rewards.push_back(reward);
    });
    if (!o.ok()) return;

    o.CheckRange("perkPoints", level.perkPoints, 0, 1000000);
    o.CheckRange("minimumReward", level.minimumReward, 0, 1000000);
    if (!o.ok()) return;
    const bool sniper = mode == GameModes::Sniper;
    switch (level.type) {
        case LevelType::none:
            o.Fail("type", "a level of type none has nothing to complete");
            return;
        case LevelType::Reward:
            if (level.rewards.empty())
                o.Fail("rewards", "a Reward level needs at least one reward box");
            else if (!level.enemies.empty())
                o.Fail("enemies", "a Reward level places no enemies");
            else if (level.enemiesCount != 0)
                o.Fail("enemiesCount", "a Reward level counts its boxes, not enemies");
            // Leaves before the count check below, which wants at least 1 and would refuse the 0 a
            // Reward level has to carry.
            return;
        case LevelType::Shooting:
        case LevelType::Boss:
            break;
    }
    if (!level.rewards.empty()) {
        o.Fail("rewards", "only Reward levels hold reward boxes");
        return;
    }
    // Both bounds are inclusive: a Boss level with a count of 1 fails and with 2 passes, and for
    // either type 500 passes and 501 fails.
    const int least = level.type == LevelType::Boss ? 2 : 1;
    if (level.enemiesCount < least || level.enemiesCount > 500) {
        o.Fail("enemiesCount", level.type == LevelType::Boss
                                   ? "a Boss level needs at least 2 (the waves before the boss and the boss)"
                                   : "expected from 1 to 500 enemies");
        return;
    }
    if (sniper) {
        // An enemy's spot comes from its target, so two with the same target would stand in one
        // place. The insert reports false on a repeat: targets 0, 2, 0 stop at the second 0.
        std::set<int> targets;
        for (const SniperEnemyEntry& e : level.enemies)
            if (!targets.insert(e.target).second) {
                o.Fail("enemies",
                       "two enemies share target " + std::to_string(e.target) + " of the placement");
                return;
            }
        // Refusing a negative placement here matters later, as CheckLevelsAgainstMaps tests only
        // the upper end before indexing with it. The list must match the count exactly:
        // enemiesCount 4 with three entries fails.
        if (level.placement < 0)
            o.Fail("placement", "a placement is a position in the map's list, from 0");
        else if (static_cast<int>(level.enemies.size()) != level.enemiesCount)
            o.Fail("enemies", "a sniper level places exactly enemiesCount enemies (" +
                                  std::to_string(level.enemiesCount) +
                                  "), or it can never be completed; found " +
                                  std::to_string(level.enemies.size()));
    } else if (!level.enemies.empty()) {
        o.Fail("enemies", "only sniper levels place enemies; the other modes spawn waves");
    }
}

}  // namespace

// An index outside 0 to 5 gives GameModes::none instead of reading past the array.
GameModes ModeAtIndex(int modeIndex) {
    return modeIndex >= 0 && modeIndex < kModeCount ? kModeAt[modeIndex] : GameModes::none;
}

std::string ModeWordAt(int modeIndex) {
    return modeIndex >= 0 && modeIndex < kModeCount ? kModeWords[modeIndex] : "";
}

bool ModeHasSuperPower(GameModes mode) {
    return mode == GameModes::Assault || mode == GameModes::Galting || mode == GameModes::Companion;
}

int ModeIndexOfWord(std::string_view word) {
    std::string lower(word);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "gatling") return 3;  // the weapon's own spelling, beside the stored "galting"
    for (int i = 0; i < kModeCount; ++i)
        if (lower == kModeWords[i]) return i;
    return -1;
}

// Entries are checked one by one in the array callback, and the table as a whole after it. A
// failure returns before the final move, so `out` keeps what it held; the caller learns of the
// failure from the reader.
void ReadModeTable(ContentReader::Object& root, std::vector<ModeEntry>& out) {
    std::vector<ModeEntry> table;
    std::set<std::string> names;
    root.RequiredArray("modes", [&](ContentReader::Object& o, size_t i) {
        ModeEntry m;
        o.Required("name", m.name);
        o.RequiredEnum("mode", EnumNames<GameModes>(), m.mode);
        o.Required("index", m.index);
        o.Optional("isAvailable", m.isAvailable);
        o.Optional("completeLevelsCount", m.completeLevelsCount);
        o.Optional("completeLevelsModeIndex", m.completeLevelsModeIndex);
        if (!o.ok()) return;
        // Must precede the read of kModeAt[i]: a seventh entry has i = 6, one past the end.
        if (i >= static_cast<size_t>(kModeCount)) {
            o.Fail("index", "there are six modes, at mode indices 0 to 5");
            return;
        }
        if (m.index != static_cast<int>(i)) {
            o.Fail("index", "is " + std::to_string(m.index) + " but the mode is at position " +
                                std::to_string(i) + "; missions find their mode by its position");
            return;
        }
        if (m.mode != kModeAt[i]) {
            o.Fail("mode", "mode index " + std::to_string(i) + " is " + std::string(EnumName(kModeAt[i])));
            return;
        }
        // The insert both tests and records the name, so it is the later of two equal names that
        // fails.
        if (m.name.empty() || !names.insert(m.name).second) {
            o.Fail("name", m.name.empty() ? "a mode needs a name (its cleared-level key starts with it)"
                                          : "'" + m.name + "' is already the name of another mode");
            return;
        }
        o.CheckRange("completeLevelsModeIndex", m.completeLevelsModeIndex, 0, kModeCount - 1);
        o.CheckRange("completeLevelsCount", m.completeLevelsCount, 0, 1000);
        if (!o.ok()) return;
        const bool levels = HasLevels(m.mode);
        o.OptionalArray("levels", [&](ContentReader::Object& l, size_t) {
            LevelEntry level;
            ReadLevel(l, level, m.mode);
            m.levels.push_back(std::move(level));
        });
        if (!o.ok()) return;
        if (levels && m.levels.empty()) o.Fail("levels", "this mode is played by levels; it needs some");
        if (!levels && !m.levels.empty()) o.Fail("levels", "team matches start without a level");
        table.push_back(std::move(m));
    });
    if (!root.ok()) return;
    // A short array passes the callback's checks, so the size is tested here, before table[1] is
    // read.
    if (table.size() != static_cast<size_t>(kModeCount)) {
        root.Fail("modes",
                  "expected the six modes in mode-index order, found " + std::to_string(table.size()));
        return;
    }
    // The mode-selection screen makes one set of level buttons, from the mode
    // at position 1, for every mode.
    const size_t count = table[1].levels.size();
    // Modes without levels are skipped. If position 1 has 10 levels and position 0 has 9, the
    // fault is reported at modes[0].levels.
    for (const ModeEntry& m : table)
        if (!m.levels.empty() && m.levels.size() != count) {
            root.Reader().Fail(root.PathOf("modes") + "[" + std::to_string(m.index) + "].levels",
                               "every mode with levels has as many as '" + table[1].name + "' (" +
                                   std::to_string(count) + "), found " + std::to_string(m.levels.size()));
            return;
        }
    out = std::move(table);
}

// Stops at the first fault, going mode by mode, level by level and then map by map. Expects modes
// that passed ReadModeTable; with no maps there is nothing to compare and the text comes back
// empty.
std::string CheckLevelsAgainstMaps(const std::vector<ModeEntry>& modes, const std::vector<MapContent>& maps) {
    for (size_t m = 0; m < modes.size(); ++m)
        for (size_t l = 0; l < modes[m].levels.size(); ++l) {
            const LevelEntry& level = modes[m].levels[l];
            const std::string path = "$.modes[" + std::to_string(m) + "].levels[" + std::to_string(l) + "]";
            for (const MapContent& map : maps) {
                const std::string onMap = "map " + std::to_string(map.index) + " '" + map.name + "' has ";
                // Stands ahead of the Sniper test because levels of other modes can be guarded
                // too; the checks after that test are for sniper levels alone.
                if (level.guarded && map.guardedSpots.empty())
                    return path + ".guarded: " + onMap + "no guarded spots";
                if (modes[m].mode != GameModes::Sniper) continue;
                // Guards the indexing just below. Placements count from 0, so the message adds 1:
                // placement 2 on a map with two reads "has 2 sniper placements, not 3".
                if (level.placement >= static_cast<int>(map.sniperPlacements.size()))
                    return path + ".placement: " + onMap + std::to_string(map.sniperPlacements.size()) +
                           " sniper placements, not " + std::to_string(level.placement + 1);
                const auto& targets = map.sniperPlacements[static_cast<size_t>(level.placement)].targets;
                for (size_t e = 0; e < level.enemies.size(); ++e) {
                    const SniperEnemyEntry& enemy = level.enemies[e];
                    const std::string at = path + ".enemies[" + std::to_string(e) + "]";
                    if (enemy.target >= static_cast<int>(targets.size()))
                        return at + ".target: " + onMap + std::to_string(targets.size()) +
                               " targets at placement " + std::to_string(level.placement) + ", not " +
                               std::to_string(enemy.target + 1);
                    // The size is cast to int so the comparison stays signed. Against a size_t,
                    // the -1 of an enemy without a guarded spot would turn into a huge number and
                    // be reported as a fault.
                    if (enemy.guardedSpot >= static_cast<int>(map.guardedSpots.size()))
                        return at + ".guardedSpot: " + onMap + std::to_string(map.guardedSpots.size()) +
                               " guarded spots, not " + std::to_string(enemy.guardedSpot + 1);
                }
            }
        }
    return {};
}

std::vector<UIGameMode> MenuModes(const std::vector<ModeEntry>& modes) {
    std::vector<UIGameMode> out;
    for (const ModeEntry& m : modes) {
        UIGameMode ui;
        ui.name = m.name;
        ui.mode = m.mode;
        ui.isAvailable = m.isAvailable;
        ui.index = m.index;
        ui.completeLevelsCount = m.completeLevelsCount;
        ui.completeLevelsModeIndex = m.completeLevelsModeIndex;
        for (size_t i = 0; i < m.levels.size(); ++i) {
            const LevelEntry& l = m.levels[i];
            // The values are positional, so they must follow the field order of the menu's level
            // record. Level numbers start at 1 here: the level at position 0 becomes 1.
            ui.levels.push_back(
                {l.description, static_cast<int>(i) + 1, l.perkPoints, l.minimumReward, l.type, {}});
        }
        out.push_back(std::move(ui));
    }
    return out;
}

}  // namespace game
