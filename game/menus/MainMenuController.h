#pragma once
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Singleton.h"
#include "engine/ui/Text.h"
#include "game/core/Weapon.h"
#include "game/core/WidgetBundles.h"

namespace game {

class UIModeSelection;

// The menu scene's shared lookups (weapons, avatars, flags, bot names), its
// profile strip and gold label, the one-time weapon award and the start-up
// offer of a free bundle for a video. It belongs to the menu scene: found by
// the singleton search and discarded with the scene.
class MainMenuController : public rv::Singleton<MainMenuController> {
  public:
    // Wired in the scene.
    std::vector<std::string> countryFlags;
    std::vector<std::string> avatarIcons;
    std::vector<std::string> botsName;
    std::vector<Weapon> gameWeapons;
    PlayerProfileUIAttributes playerStats;
    rv::Ref<rv::Text> txt_gold;
    rv::Ref<rv::SceneObject> startPopup;
    // The mode-selection screen, whose first mode names the award's counter
    // and whose kit counts follow the free bundle.
    rv::Ref<UIModeSelection> modeSelection;
    int mapCount = 1;  // the maps that have a gameplay scene

    // The operation it registers for a delayed call, by name.
    struct DelayedCall {
        static constexpr char InitStartPopup[] = "InitStartPopup";
    };

    static constexpr const char* kRewardPopupKey = "RewardPopup";
    static constexpr int kAwardClearedLevels = 10;

    std::vector<Weapon> GetGameWeapons() const { return gameWeapons; }
    Weapon GetSelectedWeapon() const;
    std::string GetPlayerName() const;
    int GetPlayerPerkPoints() const;
    std::string GetPlayerAvatar() const;
    std::string GetPlayerFlag() const;
    std::string GetRandomAvatar() const;
    std::string GetCountryFlag() const;
    std::string GetBotsName() const;
    // The stored map; one that has no gameplay scene falls back to map 0
    // (stored back, with one log line).
    int SelectedMap() const;

    void InitStats();
    void InitPlayerProfileStats();
    void InitCashAndCoins();
    void CheckForGatling();
    void InitStartPopup();
    void ShowRewardVideo();
    void OnTreasureMessage();
    void PlaySound();
    void OnOK();

    // Replaces the singleton's creation step: the controller stays with its scene.
    void OnCreated() override;
    void OnFirstFrame() override;
};

// A stored index into a table of `size` entries; an index out of range falls
// back to 0 with one log line naming the key. -1 when the table is empty.
int StoredIndex(const std::string& key, size_t size, const char* what);

}  // namespace game
