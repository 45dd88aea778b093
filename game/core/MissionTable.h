#pragma once
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/core/ContentReader.h"
#include "game/core/GameEnums.h"
#include "game/core/ModeTable.h"
#include "game/core/Weapon.h"

namespace game {

// The tuning of mission play, from content/mission.json: the result
// screen's rates, the pickups an enemy drop or a reward box can show, the
// reward box, the spawner's route radii and the super powers.

struct ResultRates {
    int offSetPerKill = 0;
    int offsetPerHeadShot = 0;
    int offsetForTime = 0;
    float offsetForBoost = 0.0f;
};

// One kind of pickup. A Weapon pickup names its weapon; the gameplay scene
// turns it into the slot of the player's weapon set.
struct PickupKind {
    std::string name;
    RewardType type = RewardType::none;
    int quantity = 0;
    bool isWeapon = false;
    GameWeapons weapon = GameWeapons::none;
};

// What a super power's object does while it is switched on.
enum class SuperPowerEffect { Airstrike, Adrenaline };

struct SuperPowerEntry {
    std::string name;
    float timeStay = 0.0f;
    float timeRefill = 0.0f;
    bool freezeRotation = false;
    SuperPowerEffect effect = SuperPowerEffect::Airstrike;
    float damage = 0.0f;  // Airstrike: damage of one blast
    float radius = 0.0f;  // Airstrike: blast radius
};

struct MissionTable {
    ResultRates result;
    std::vector<glm::u8vec4> dropColours;
    std::vector<PickupKind> pickups;
    float rewardBoxHealth = 100.0f;
    int minPointOffset = 0;
    int maxPointOffset = 0;
    std::vector<SuperPowerEntry> superPowers;
};

// Reads mission.json into `out`; checks that every reward a Reward level
// holds has a pickup kind and that weapon pickups name weapons of the table.
void ReadMissionTable(ContentReader::Object& root, const std::vector<Weapon>& weapons,
                      const std::vector<ModeEntry>& modes, MissionTable& out);

}  // namespace game
