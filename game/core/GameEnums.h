#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The content enumerations. Their integer values are stored in the
// preference store and written in content, so they never change.

enum class GameModes : int {
    none = 0,
    Sniper = 1,
    Assault = 2,
    Galting = 3,
    TDM = 4,
    Companion = 5,
    TeamsUp = 6
};

enum class LevelType : int { none = 0, Shooting = 1, Reward = 2, Boss = 3 };

enum class EnemyType : int { None = 0, Simple = 1, Dagger = 2, Parachuter = 3, Dogs = 4, Boss = 5 };

enum class EnemyBehaviour : int {
    none = 0,
    StandWatch = 1,
    Patrol = 2,
    MoveToTarget = 3,
    Hunt = 4,
    Custom = 5,
    Runing = 6,
};

enum class WeaponType : int { none = 0, pistol = 1, assault = 2, sniper = 3, heavy = 4 };

enum class RewardType : int { none = 0, Gold = 1, MediKit = 2, Weapon = 3, Grenade = 4, PerPoints = 5 };

// Free is 3, not 2; stored and authored values rely on these numbers.
enum class PurchaseType : int { Cash = 0, Gold = 1, Free = 3 };

enum class MissionState : int { none = 0, paused = 1, failed = 2, completed = 3, resume = 4 };

enum class RoundStatus : int { Lose = 0, Victory = 1, Draw = 2 };

// The enumerator names also give weapons their default display names
// (Weapon::WeaponName), so they are spelt as the game shows them.
enum class GameWeapons : int {
    none = 0,
    pistol_M1911 = 1,
    sniper_Barrett_M82 = 2,
    sniper_Blaser_R93 = 3,
    sniper_MacMillan_TAC50 = 4,
    assault_Carbine = 5,
    assault_AK47 = 6,
    assault_CQ16 = 7,
    assault_M4 = 8,
    assault_M64 = 9,
    assault_MP5 = 10,
    assault_Magpul_PDR = 11,
    assault_QK_Rifle = 12,
    assault_SC_Rifle = 13,
    assault_Armsel_Striker = 14,
    assault_Benelli_Nova = 15,
    assault_Browning_Citori = 16,
    assault_Slugger = 17,
    assault_Agram_2000 = 18,
    assault_Armaguerra_OG_43 = 19,
    heavy_M134_GAU_17 = 20,
    heavy_IMI_Negev = 21,
    misc_Grenades = 22,
};

// Member names by value: EnumNames<E>()[v] is the name of value v, and an
// empty name is a value the enumeration does not have. Content files write
// members by these names.
template <class E>
const std::vector<std::string>& EnumNames();

template <>
const std::vector<std::string>& EnumNames<GameModes>();
template <>
const std::vector<std::string>& EnumNames<LevelType>();
template <>
const std::vector<std::string>& EnumNames<EnemyType>();
template <>
const std::vector<std::string>& EnumNames<EnemyBehaviour>();
template <>
const std::vector<std::string>& EnumNames<WeaponType>();
template <>
const std::vector<std::string>& EnumNames<RewardType>();
template <>
const std::vector<std::string>& EnumNames<PurchaseType>();
template <>
const std::vector<std::string>& EnumNames<MissionState>();
template <>
const std::vector<std::string>& EnumNames<RoundStatus>();
template <>
const std::vector<std::string>& EnumNames<GameWeapons>();

// The member name of a value; empty for a value the enumeration lacks.
template <class E>
std::string_view EnumName(E value) {
    const auto& names = EnumNames<E>();
    const int v = static_cast<int>(value);
    return v >= 0 && static_cast<size_t>(v) < names.size() ? std::string_view(names[v]) : std::string_view();
}

}  // namespace game
