#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TeamRecords.h"

namespace game {

// One row of a team list: flag, name, avatar and an optional dead marker.
class MemberItem : public rv::Component {
  public:
    // Wired in the scene.
    rv::Ref<rv::Image> flag;
    rv::Ref<rv::Text> name;
    rv::Ref<rv::Image> avatar;
    rv::Ref<rv::SceneObject> dead;

    void Init(const TDMMemberStats& m);
    void MemberDead();
};

}  // namespace game
