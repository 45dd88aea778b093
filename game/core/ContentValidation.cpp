#include "game/core/ContentValidation.h"

#include <map>

#include "game/core/GameContent.h"
#include "game/core/MapValidation.h"

namespace game {

ContentReport ValidateContent(const std::string& contentDir) {
    ContentReport report;
    GameContent content;
    if (!LoadGameContent(contentDir, content, report.error)) return report;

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
    if (!ValidateMaps(contentDir, report.lines, report.error)) return report;
    report.ok = true;
    return report;
}

}  // namespace game
