/*
 * Holds the name table of each content enumeration, indexed by the enumerator's integer value.
 * EnumName looks names up by position, so every list must follow the numbers in the header
 * exactly; a name inserted in the middle would shift all that come after it. Each table is built
 * on the first call and lives until the program ends, so the returned references and the views
 * EnumName makes from them stay valid.
 */
#include "game/core/GameEnums.h"

namespace game {

// For example, GameModes::TDM is 4 and finds the fifth name.
template <>
const std::vector<std::string>& EnumNames<GameModes>() {
    static const std::vector<std::string> names{"none", "Sniper",    "Assault", "Galting",
                                                "TDM",  "Companion", "TeamsUp"};
    return names;
}

template <>
const std::vector<std::string>& EnumNames<LevelType>() {
    static const std::vector<std::string> names{"none", "Shooting", "Reward", "Boss"};
    return names;
}

template <>
const std::vector<std::string>& EnumNames<EnemyType>() {
    static const std::vector<std::string> names{"None", "Simple", "Dagger", "Parachuter", "Dogs", "Boss"};
    return names;
}

// The names repeat the enumerators letter for letter, "Runing" included; content is written with
// these spellings, so changing one here changes what content must say.
template <>
const std::vector<std::string>& EnumNames<EnemyBehaviour>() {
    static const std::vector<std::string> names{"none", "StandWatch", "Patrol", "MoveToTarget",
                                                "Hunt", "Custom",     "Runing"};
    return names;
}

template <>
const std::vector<std::string>& EnumNames<WeaponType>() {
    static const std::vector<std::string> names{"none", "pistol", "assault", "sniper", "heavy"};
    return names;
}

template <>
const std::vector<std::string>& EnumNames<RewardType>() {
    static const std::vector<std::string> names{"none", "Gold", "MediKit", "Weapon", "Grenade", "PerPoints"};
    return names;
}

// The empty name holds the place of value 2, which has no enumerator. Without it Free, value 3,
// would fall past the end of a three-name list and EnumName would return an empty view.
template <>
const std::vector<std::string>& EnumNames<PurchaseType>() {
    static const std::vector<std::string> names{"Cash", "Gold", "", "Free"};
    return names;
}

template <>
const std::vector<std::string>& EnumNames<MissionState>() {
    static const std::vector<std::string> names{"none", "paused", "failed", "completed", "resume"};
    return names;
}

// There is no "none" here: value 0 is Lose, so a zeroed status reads as a loss.
template <>
const std::vector<std::string>& EnumNames<RoundStatus>() {
    static const std::vector<std::string> names{"Lose", "Victory", "Draw"};
    return names;
}

// The values run from 0 to 22 without a gap, so a new weapon goes at the end, with the next number
// in the enum.
template <>
const std::vector<std::string>& EnumNames<GameWeapons>() {
    static const std::vector<std::string> names{
        "none",
        "pistol_M1911",
        "sniper_Barrett_M82",
        "sniper_Blaser_R93",
        "sniper_MacMillan_TAC50",
        "assault_Carbine",
        "assault_AK47",
        "assault_CQ16",
        "assault_M4",
        "assault_M64",
        "assault_MP5",
        "assault_Magpul_PDR",
        "assault_QK_Rifle",
        "assault_SC_Rifle",
        "assault_Armsel_Striker",
        "assault_Benelli_Nova",
        "assault_Browning_Citori",
        "assault_Slugger",
        "assault_Agram_2000",
        "assault_Armaguerra_OG_43",
        "heavy_M134_GAU_17",
        "heavy_IMI_Negev",
        "misc_Grenades",
    };
    return names;
}

}  // namespace game
