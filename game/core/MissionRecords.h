#pragma once
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "game/core/GameEnums.h"
#include "game/core/Place.h"

namespace game {

// The content records of the gameplay scene. Plain data, fields in their
// declared order. How the kinds are held:
//   scene object        rv::Ref<rv::SceneObject>, wired by the scene builder
//   place               Place
//   picture, sound      the asset's name, resolved by the asset registry
//   animation controller the controller's name

// How to spawn one enemy: authored for sniper levels, built at run time for
// waves and bosses.
struct EnemyAttributes {
    EnemyType type = EnemyType::None;
    EnemyBehaviour behaviour = EnemyBehaviour::none;
    Place spawnPoint;
    Place targetPoint;
    std::string customController;
    std::string genericShooterController;
    float hitPoints = 0.0f;
    float damage = 0.0f;
    int wayPointCount = 0;
};

// One reward box of a Reward level.
struct GameReward {
    std::string name;
    RewardType rewardType = RewardType::none;
};

// One kind of pickup an enemy drop can show.
struct GameRewardAttributes {
    std::string name;
    bool isWeapon = false;
    RewardType type = RewardType::none;
    rv::Ref<rv::SceneObject> obj_Reward;
    int quantity = 0;  // for Weapon: the slot in the player's weapon set
};

// One super power.
struct SuperPowerAttributes {
    std::string name;
    rv::Ref<rv::SceneObject> superPower;
    float timeStay = 0.0f;
    float timeRefill = 0.0f;
    bool freezeRotation = false;
};

// One level of a mode; level number n is element n - 1 of its mode's levels.
struct Level {
    std::string name;
    LevelType type = LevelType::none;
    rv::Ref<rv::SceneObject> obj;  // optional
    std::string levelShortDescription;
    int enemiesCount = 0;
    Place startPosition;
    std::vector<EnemyAttributes> enemies;
    std::vector<GameReward> rewards;
};

// One game mode as the gameplay scene knows it.
struct Mode {
    std::string name;
    GameModes mode = GameModes::none;
    std::vector<rv::Ref<rv::SceneObject>> objectsToActive;
    std::vector<rv::Ref<rv::SceneObject>> objectsToUnactive;
    std::vector<Level> levels;
};

}  // namespace game
