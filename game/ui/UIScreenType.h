#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace game {

// The menu screens. The member names are also what the missing-screen log
// line says, so they are spelt as the screens are known (typos included).
enum class UIScreenType : int32_t {
    MainMenu = 0,
    Settings = 1,
    LevelSelection = 2,
    WeaponSelection = 3,
    Store = 4,
    Loading = 5,
    EnvironmentSelection = 6,
    DailyRewards = 7,
    Profile = 8,
    PlayerSelection = 9,
    ModeSelection = 10,
    OpenentSelection = 11,
    TDMTeams = 12,
    LeaderBoard = 13,
    CampanionSelection = 14,
};

inline constexpr int kUIScreenTypeCount = 15;

// Every member in enumeration order.
constexpr std::array<UIScreenType, kUIScreenTypeCount> AllUIScreenTypes() {
    std::array<UIScreenType, kUIScreenTypeCount> all{};
    for (int i = 0; i < kUIScreenTypeCount; ++i) all[static_cast<size_t>(i)] = static_cast<UIScreenType>(i);
    return all;
}

// The member's name; a value outside the enumeration gives its number in decimal.
std::string MemberName(UIScreenType type);

}  // namespace game
