#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/core/TeamRecords.h"

namespace rv {
class Image;
class Text;
}  // namespace rv

namespace game {

// One row of a team list: the member's flag, name and avatar, and a "dead"
// marker the TeamsUp scoreboard shows when the member falls.
class MemberItem : public rv::Component {
  public:
    rv::Ref<rv::Image> flag;
    rv::Ref<rv::Text> name;
    rv::Ref<rv::Image> avatar;
    rv::Ref<rv::SceneObject> dead;  // optional

    void Init(const TDMMemberStats& m);
    void MemberDead();
    bool IsMarkedDead() const;
};

}  // namespace game
