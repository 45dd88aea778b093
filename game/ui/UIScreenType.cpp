#include "game/ui/UIScreenType.h"

namespace game {

std::string MemberName(UIScreenType type) {
    static constexpr std::string_view kNames[kUIScreenTypeCount] = {
        "MainMenu", "Settings",        "LevelSelection",       "WeaponSelection",
        "Store",    "Loading",         "EnvironmentSelection", "DailyRewards",
        "Profile",  "PlayerSelection", "ModeSelection",        "OpenentSelection",
        "TDMTeams", "LeaderBoard",     "CampanionSelection",
    };
    const int index = static_cast<int>(type);
    if (index >= 0 && index < kUIScreenTypeCount) return std::string(kNames[index]);
    // A stray number (a cast from stored data) still names itself in the log.
    return std::to_string(index);
}

}  // namespace game
