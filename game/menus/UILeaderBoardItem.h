#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/core/TeamRecords.h"

namespace rv {
class Image;
class Text;
}  // namespace rv

namespace game {

// One row of the leaderboard: rank, flag, avatar, name and points.
class UILeaderBoardItem : public rv::Component {
  public:
    rv::Ref<rv::Text> txt_Rank;
    rv::Ref<rv::Text> txt_Name;
    rv::Ref<rv::Text> txt_Points;
    rv::Ref<rv::Image> img_Flag;
    rv::Ref<rv::Image> img_Avatar;

    void InitItem(const LBData& data);
};

}  // namespace game
