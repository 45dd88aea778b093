/*
 * Loads the whole content set, boils the weapons, modes and briefings down to one line of figures
 * each, then hands the same lines and error to the map checks, which need the loaded maps and
 * modes. Success is recorded last, so any early return leaves the report not ok, holding the fault
 * and the lines gathered until then.
 */
#include "game/core/ContentValidation.h"

#include <map>

#include "game/core/GameContent.h"
#include "game/core/MapValidation.h"

namespace game {

ContentReport ValidateContent(const std::string& contentDir) {
    ContentReport report;
    GameContent content;
    if (!LoadGameContent(contentDir, content, report.error)) return report;

    // Ordered by the enumeration's value, so the classes come out in the same order on every run;
    // a type that no weapon has gets no entry.
    std::map<WeaponType, int> byType;
    int free = 0;
    for (const Weapon& w : content.weapons) {
        ++byType[w.type];
        if (!w.isWeaponPurchaseable) ++free;
    }
    std::string classes;
    for (const auto& [type, count] : byType)
        classes += (classes.empty() ? "" : ", ") + std::string(EnumName(type)) + " " + std::to_string(count);
    report.lines.push_back("weapons " + std::to_string(content.weapons.size()) + " (" + classes + "; " +
                           std::to_string(free) + " owned without buying)");
    std::string modes;
    for (const ModeEntry& m : content.modes) {
        int boss = 0, reward = 0;
        for (const LevelEntry& l : m.levels) {
            // Each comparison adds 1 when true and 0 when false.
            boss += l.type == LevelType::Boss;
            reward += l.type == LevelType::Reward;
        }
        modes += (modes.empty() ? "" : ", ") + m.name;
        // A mode without levels is listed by its name alone, with no zero counts after it.
        if (!m.levels.empty())
            modes += " " + std::to_string(m.levels.size()) + " levels (" + std::to_string(boss) + " boss, " +
                     std::to_string(reward) + " reward)";
    }
    report.lines.push_back("modes " + std::to_string(content.modes.size()) + ": " + modes);
    std::string uncovered;
    for (const std::string& kind : content.briefings.Uncovered(content.modes, content.maps))
        uncovered += (uncovered.empty() ? "" : ", ") + kind;
    report.lines.push_back("briefings " + std::to_string(content.briefings.LineCount()) + " lines; " +
                           (uncovered.empty() ? std::string("every kind of level has its own on every map")
                                              : "left to the levels' own: " + uncovered));
    if (!CheckMaps(contentDir, content.maps, content.modes, report.lines, report.error)) return report;
    report.ok = true;
    return report;
}

}  // namespace game
