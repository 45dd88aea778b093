#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Template.h"

namespace game {

// Each time its object is switched on, sets off a blast (a copy of
// `damageObject`) where it stands, with nothing to see of its own.
class InvisibleExpolsion : public rv::Component {
public:
    rv::Template damageObject;

    void OnEnabled() override;
};

}  // namespace game
