#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace rv {
class BillboardSet;
class WorldSpaceLabel;
}  // namespace rv

namespace game {

// Keeps the Showcase moving: turns the display pieces, lets embers rise
// from the fire, pops damage numbers over the dummy and sways the weapon.
class ShowcaseDirector : public rv::Component {
public:
    std::vector<rv::Ref<rv::SceneObject>> spinners;
    rv::Ref<rv::SceneObject> weapon;
    rv::Ref<rv::SceneObject> dummyHead;
    rv::Ref<rv::BillboardSet> embers;
    rv::Ref<rv::WorldSpaceLabel> plate;
    glm::vec3 fireAt{0.0f};
    float numberEvery = 0.55f;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void UpdateEmbers(float dt);
    float m_untilNumber = 0.0f;
    glm::vec3 m_weaponRest{0.0f};
    struct Ember {
        glm::vec3 position;
        glm::vec3 velocity;
        float age, life;
    };
    std::vector<Ember> m_embers;
};

}  // namespace game
