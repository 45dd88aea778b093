#pragma once
#include <string>

#include "engine/runtime/Ref.h"

namespace rv {
class Button;
class Image;
class Text;
}  // namespace rv

namespace game {

// Groups of scene widgets wired together; they hold no data of their own.

struct TreasureBank {
    rv::Ref<rv::Text> txt_TreasureBankValue;
    rv::Ref<rv::Text> txt_TreasureBankFilled;
    rv::Ref<rv::Button> btn_BreakTreasureBank;
    rv::Ref<rv::Image> img_TreasureBankFillBar;
};

struct PlayerProfileUIAttributes {
    rv::Ref<rv::Text> txt_PlayerLevel;
    rv::Ref<rv::Text> txt_PlayerName;
    rv::Ref<rv::Text> txt_PlayerPerkPoints;
    rv::Ref<rv::Image> img_PlayerLevelBar;
    rv::Ref<rv::Image> img_PlayerIcon;
};

struct MissionCompleteReward {
    std::string name;
    rv::Ref<rv::Text> txt_BoostedReward;  // the amount after the boost
    rv::Ref<rv::Text> txt_BaseReward;     // the amount before the boost
};

}  // namespace game
