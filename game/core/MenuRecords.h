#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "game/core/GameEnums.h"
#include "game/core/Weapon.h"

namespace game {

// Content records of the menus and stores. Plain data, fields in their
// declared order; scene objects and widgets are wired by the scene builder
// (a widget is held by the object that carries it), pictures are asset names.

// One companion.
struct Campanion {
    std::string name;  // display name and ownership key
    bool isAvailable = false;
    rv::Ref<rv::SceneObject> model;
    std::string spr_Campanion;
    float campanionHealth = 0.0f;  // store bars, 0 to 1
    float campanionDamage = 0.0f;
    float campanionFireRate = 0.0f;
    float campanionAccuracy = 0.0f;
    int index = 0;
    bool isCampanionPurchaseable = false;  // false: owned without buying
    WeaponPurchaseable purchasingAttributes;
    glm::vec3 startpoint{0.0f};  // recorded by the store when the tile is built
};

// One map, also called an episode.
struct GameEpisode {
    std::string name;  // also its unlock key and the prefix of its video counter
    int index_Episode = 0;
    int thersoldValue = 0;  // percentage of the previous map's levels to clear
    int videosCount = 0;
    bool isAvailable = false;
};

// One level entry on the mode-selection screen.
struct UILevelData {
    std::string description;
    int index = 0;  // 1-based level number
    int perkPoints = 0;
    int minimumReward = 0;
    LevelType type = LevelType::none;
    std::vector<std::string> briefings;  // the mission's briefing on each map, by map index
};

// One mode as the mode-selection screen knows it.
struct UIGameMode {
    std::string name;
    GameModes mode = GameModes::none;
    bool isAvailable = false;
    int index = 0;  // mode index 0 to 5, stored under gameModeKey
    int completeLevelsCount = 0;
    int completeLevelsModeIndex = 0;
    rv::Ref<rv::SceneObject> btn_Mode;  // the object carrying the mode's button
    rv::Ref<rv::SceneObject> objAnim;
    rv::Ref<rv::SceneObject> objLocked;  // over the mode's button while the mode is locked
    std::vector<UILevelData> levels;
};

// One offer of the store screen: gold for a watched video.
struct StoreItem {
    std::string name;
    PurchaseType type = PurchaseType::Free;
    int quantity = 0;  // the gold it gives
};

}  // namespace game
