#pragma once
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Template.h"

namespace rv {
class Image;
class TextEntry;
class Text;
}  // namespace rv

namespace game {

class UIScreen;

// The profile screen: the player's name, avatar and region flag, each
// written to the store at once, and the career counters.
class UIProfileScreen : public rv::Component {
  public:
    // Wired in the scene.
    std::vector<rv::Ref<rv::Component>> icons;  // one per avatar, in avatar-number order
    rv::Ref<rv::Image> currentIcon;
    rv::Ref<rv::Text> txt_Kills;
    rv::Ref<rv::Text> txt_Headshots;
    rv::Ref<rv::Text> txt_TotalTDMMatches;
    rv::Ref<rv::Text> txt_TotalTDMWins;
    rv::Ref<rv::Text> txt_TotalTDMLost;
    rv::Ref<rv::Text> txt_TotalVsMatches;
    rv::Ref<rv::Text> txt_TotalVsWins;
    rv::Ref<rv::Text> txt_TotalVsLost;
    rv::Ref<rv::TextEntry> playerName;
    rv::Ref<rv::Image> img_Region;
    rv::Template itemRegion;  // carries a UIItemRegion
    rv::Ref<rv::SceneObject> pnl_Regions;
    rv::Ref<UIScreen> screen;  // the screen whose OnShow the refresh raises

    void InitScreen();
    void OnIconChange(int i);
    void OnCreate();
    void InitRegionPanel();
    // Marks the flag of the stored region in the picker, and only that one.
    void MarkChosenRegion();

    void OnFirstFrame() override;
};

}  // namespace game
