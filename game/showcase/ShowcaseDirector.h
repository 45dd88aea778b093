#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/showcase/ShowcaseHud.h"

namespace game {

// Keeps the Showcase moving: turns the display pieces, pops damage numbers
// over the dummy (taking them off its name plate's bar), runs the health
// bar and the power gauge, and sways the weapon.
class ShowcaseDirector : public rv::Component {
  public:
    std::vector<rv::Ref<rv::SceneObject>> spinners;
    rv::Ref<rv::SceneObject> weapon;
    rv::Ref<rv::SceneObject> dummyHead;
    ShowcaseHud hud;
    float numberEvery = 0.55f;

    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    float m_untilNumber = 0.0f;
    float m_plate = 0.8f;
    glm::vec3 m_weaponRest{0.0f};
};

}  // namespace game
