/*
 * Picks, fills in and checks the radio briefings of the levels. ReadBriefingTable builds the table
 * from JSON and refuses malformed entries, and CheckBriefingsAgainstMaps then holds its map
 * numbers against the maps. For uses the table at play time: KindOfLevel sorts the level into a
 * kind, the kind selects a list of lines, and the place tokens in the chosen line are replaced
 * with names from the map. Uncovered applies the same lookup to report the kinds that would fall
 * back to a level's own text.
 */
#include "game/core/BriefingTable.h"

#include <set>
#include <utility>

namespace game {
namespace {

// In the order of LevelKind, whose values index this array. The names are also the JSON fields of
// an entry, so changing one changes the content format.
constexpr const char* kKindNames[kLevelKindCount] = {"Shooting", "Runners", "Boss", "Reward"};
constexpr const char kPerch[] = "{perch}";
constexpr const char kSpots[] = "{spots}";

// Replaces every `token` in `text` by `with`.
void Fill(std::string& text, std::string_view token, const std::string& with) {
    // The search resumes after the inserted text, so a name that itself holds the token is not
    // expanded again and the loop ends.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size()))
        text.replace(at, token.size(), with);
}

// "the north gate", "the north gate and the south gate", "the a, the b and the c".
std::string SpotsText(const std::vector<std::string>& names) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        // With three names, i = 1 puts ", " before the second and i = 2, the last, puts " and ".
        // No names give an empty text.
        if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
        out += "the " + names[i];
    }
    return out;
}

std::string SpotsOf(const LevelEntry& level, const MapContent& map) {
    std::vector<std::string> names;
    // Several enemies may guard the same spot; the set lets each spot be named once, in the order
    // the enemies first mention it. The insert comes last in the test, after the index is known to
    // be within the map's list.
    std::set<int> seen;
    for (const SniperEnemyEntry& e : level.enemies)
        if (e.guardedSpot >= 0 && static_cast<size_t>(e.guardedSpot) < map.guardedSpots.size() &&
            seen.insert(e.guardedSpot).second)
            names.push_back(map.guardedSpots[static_cast<size_t>(e.guardedSpot)].name);
    // Runners with no spot of their own make for any of them: the level guards them all.
    if (names.empty())
        for (const MapGuardedSpot& spot : map.guardedSpots) names.push_back(spot.name);
    return SpotsText(names);
}

// A line's fault, or an empty text: an unknown {place}, an unclosed brace,
// or a place the kind of level cannot fill.
std::string LineFault(const std::string& line, GameModes mode, LevelKind kind) {
    if (line.empty()) return "a briefing cannot be empty";
    // Each '{' is examined, even one inside an earlier token: "{{perch}" yields the token
    // "{{perch}", which is refused as unknown.
    for (size_t open = line.find('{'); open != std::string::npos; open = line.find('{', open + 1)) {
        const size_t close = line.find('}', open);
        if (close == std::string::npos) return "a '{' without its '}'";
        const std::string token = line.substr(open, close - open + 1);
        if (token == kPerch) {
            if (mode != GameModes::Sniper)
                return "{perch} names a sniper placement; only sniper lines have one";
        } else if (token == kSpots) {
            if (kind != LevelKind::Runners)
                return "{spots} names the guarded spots; only Runners lines have them";
        } else {
            return "unknown place " + token + "; the places are {perch} and {spots}";
        }
    }
    if (line.find('}') < line.find('{')) return "a '}' without its '{'";
    return {};
}

}  // namespace

const char* LevelKindName(LevelKind kind) {
    return kKindNames[static_cast<size_t>(kind)];
}

LevelKind KindOfLevel(const LevelEntry& level) {
    // The order of the tests decides mixed cases: a reward level stays Reward even if guarded, and
    // a guarded boss level counts as Runners. A level of another type is still Boss when one of
    // its enemies is.
    if (level.type == LevelType::Reward) return LevelKind::Reward;
    if (level.guarded) return LevelKind::Runners;
    if (level.type == LevelType::Boss) return LevelKind::Boss;
    for (const SniperEnemyEntry& e : level.enemies)
        if (e.type == EnemyType::Boss) return LevelKind::Boss;
    return LevelKind::Shooting;
}

std::string BriefingTable::For(const std::vector<ModeEntry>& modes, int modeIndex, size_t level,
                               const MapContent& map) const {
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    if (modeIndex < 0 || static_cast<size_t>(modeIndex) >= modes.size()) return {};
    const ModeEntry& mode = modes[static_cast<size_t>(modeIndex)];
    if (level >= mode.levels.size()) return {};
    const LevelEntry& entry = mode.levels[level];
    const LevelKind kind = KindOfLevel(entry);
    const std::vector<std::string>* lines = nullptr;
    for (const MapBriefings& e : entries)
        if (e.map == map.index && e.mode == mode.mode) lines = &e.lines[static_cast<size_t>(kind)];
    // The level's own briefing is returned as written, without replacing any tokens.
    if (!lines || lines->empty()) return entry.briefing;
    size_t turn = 0;
    for (size_t i = 0; i < level; ++i) turn += KindOfLevel(mode.levels[i]) == kind;
    std::string text = (*lines)[turn % lines->size()];
    if (mode.mode == GameModes::Sniper && entry.placement >= 0 &&
        static_cast<size_t>(entry.placement) < map.sniperPlacements.size())
        Fill(text, kPerch, map.sniperPlacements[static_cast<size_t>(entry.placement)].name);
    Fill(text, kSpots, SpotsOf(entry, map));
    return text;
}

size_t BriefingTable::LineCount() const {
    size_t n = 0;
    for (const MapBriefings& e : entries)
        for (const auto& lines : e.lines) n += lines.size();
    return n;
}

std::vector<std::string> BriefingTable::Uncovered(const std::vector<ModeEntry>& modes,
                                                  const std::vector<MapContent>& maps) const {
    std::vector<std::string> out;
    for (const MapContent& map : maps)
        for (const ModeEntry& mode : modes) {
            // Marks the kinds this mode really has, so a kind without levels is not reported as
            // missing.
            std::array<bool, kLevelKindCount> has{};
            for (const LevelEntry& level : mode.levels) has[static_cast<size_t>(KindOfLevel(level))] = true;
            const MapBriefings* entry = nullptr;
            for (const MapBriefings& e : entries)
                if (e.map == map.index && e.mode == mode.mode) entry = &e;
            for (size_t k = 0; k < kLevelKindCount; ++k)
                if (has[k] && (!entry || entry->lines[k].empty()))
                    out.push_back("map " + std::to_string(map.index) + " " +
                                  std::string(EnumName(mode.mode)) + " " + kKindNames[k]);
        }
    return out;
}

void ReadBriefingTable(ContentReader::Object& root, const std::vector<ModeEntry>& modes, BriefingTable& out) {
    // Filled apart from `out`, which is replaced only when the whole array was read without a
    // fault.
    BriefingTable table;
    std::set<std::pair<int, GameModes>> seen;
    root.RequiredArray("briefings", [&](ContentReader::Object& o, size_t) {
        MapBriefings entry;
        o.Required("map", entry.map);
        o.RequiredEnum("mode", EnumNames<GameModes>(), entry.mode);
        // A kind left out keeps an empty list, which For treats as having no line.
        for (size_t k = 0; k < kLevelKindCount; ++k) o.Optional(kKindNames[k], entry.lines[k]);
        // After a fault the fields may still hold their defaults, so the checks below would judge
        // values nobody wrote.
        if (!o.ok()) return;
        const ModeEntry* mode = nullptr;
        for (const ModeEntry& m : modes)
            if (m.mode == entry.mode) mode = &m;
        if (entry.map < 0) {
            o.Fail("map", "a map is its index in content/maps, from 0");
            return;
        }
        // Briefings are looked up by level, so a mode without levels could never use them.
        if (!mode || mode->levels.empty()) {
            o.Fail("mode", "only modes played by levels have briefings");
            return;
        }
        if (!seen.insert({entry.map, entry.mode}).second) {
            o.Fail("mode", "map " + std::to_string(entry.map) + " already has the briefings of this mode");
            return;
        }
        // The inner break leaves only the list of one kind; the o.ok() condition then stops the
        // outer loop.
        for (size_t k = 0; k < kLevelKindCount && o.ok(); ++k)
            for (size_t i = 0; i < entry.lines[k].size(); ++i)
                if (std::string fault = LineFault(entry.lines[k][i], entry.mode, static_cast<LevelKind>(k));
                    !fault.empty()) {
                    // Reported through the reader because the path needs an index after the key,
                    // as in "$.briefings[2].Runners[0]".
                    o.Reader().Fail(o.PathOf(kKindNames[k]) + "[" + std::to_string(i) + "]", fault);
                    break;
                }
        table.entries.push_back(std::move(entry));
    });
    if (root.ok()) out = std::move(table);
}

std::string CheckBriefingsAgainstMaps(const BriefingTable& table, const std::vector<MapContent>& maps) {
    // Only the upper bound is tested, as reading already refuses negative maps. With three maps,
    // an entry for map 3 is reported as "there are 3 maps, not 4". The position in the table
    // matches the JSON array, because reading keeps either every entry in order or none.
    for (size_t i = 0; i < table.entries.size(); ++i)
        if (table.entries[i].map >= static_cast<int>(maps.size()))
            return "$.briefings[" + std::to_string(i) + "].map: there are " + std::to_string(maps.size()) +
                   " maps, not " + std::to_string(table.entries[i].map + 1);
    return {};
}

}  // namespace game
