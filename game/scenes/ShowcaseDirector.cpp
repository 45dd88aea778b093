/*
 * Animates the scene from the frame time, through handles that are looked up again on each frame
 * and skipped when empty. Spin and sway are written straight to the objects' transforms, while
 * embers live in a private list that is topped up, aged and then written out as a new set of
 * quads. The weapon's rest position has to be captured before the first sway, because the sway is
 * an offset from it.
 */
#include "game/scenes/ShowcaseDirector.h"

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Billboard.h"
#include "engine/render/FloatingText.h"
#include "engine/render/WorldSpaceLabel.h"
#include "engine/runtime/World.h"

namespace game {

void ShowcaseDirector::OnFirstFrame() {
    if (rv::SceneObject* w = weapon.Get()) m_weaponRest = w->localPosition;
}

void ShowcaseDirector::OnFrame() {
    const float dt = GetTime().delta;
    const float t = static_cast<float>(GetTime().time());
    for (auto& ref : spinners)
        if (rv::SceneObject* o = ref.Get())
            o->localRotation = glm::angleAxis(dt * 0.6f, glm::vec3(0, 1, 0)) * o->localRotation;
    if (rv::SceneObject* w = weapon.Get())
        w->localPosition = m_weaponRest + glm::vec3(std::sin(t * 1.7f) * 0.004f, std::sin(t * 3.4f) * 0.003f, 0.0f);
    UpdateEmbers(dt);

    // Damage numbers in the game's range, drawn rather than dealt.
    m_untilNumber -= dt;
    rv::SceneObject* head = dummyHead.Get();
    if (head && m_untilNumber <= 0.0f) {
        // Restarting at the full interval, without carrying over the overshoot, gives at most one
        // number a frame even after a long stall.
        m_untilNumber = numberEvery;
        rv::Random& random = GetWorld().GetRandom();
        const int damage = random.Range(13, 21);
        const glm::vec3 at = head->Position() + glm::vec3(random.Range(-0.6f, 0.6f), 0.75f, 0.0f);
        const bool critical = random.Chance(0.3f);
        rv::FloatingText::Spawn(GetWorld(), at, std::to_string(damage),
                                critical ? glm::vec4(1.0f, 0.3f, 0.2f, 1.0f) : glm::vec4(1.0f, 0.86f, 0.25f, 1.0f),
                                critical ? 40.0f : 32.0f);
        if (rv::WorldSpaceLabel* label = plate.Get()) {
            // A hit of 20 takes 0.05 off the bar; from 0.18 that leaves 0.13, which is under 0.15,
            // so the bar refills to 1.
            label->barFill -= damage / 400.0f;
            if (label->barFill < 0.15f) label->barFill = 1.0f;
        }
    }
}

void ShowcaseDirector::UpdateEmbers(float dt) {
    rv::BillboardSet* set = embers.Get();
    if (!set) return;
    rv::Random& random = GetWorld().GetRandom();
    while (m_embers.size() < 40) {
        const glm::vec3 start = fireAt + glm::vec3(random.Range(-0.3f, 0.3f), 0.1f, random.Range(-0.3f, 0.3f));
        const glm::vec3 velocity(random.Range(-0.15f, 0.15f), random.Range(0.6f, 1.4f), random.Range(-0.15f, 0.15f));
        // Spread the first ones through their lives, so the fire burns from the start.
        const float life = random.Range(0.8f, 1.6f);
        m_embers.push_back({start, velocity, random.Range(0.0f, life), life});
    }
    set->quads.clear();
    for (auto it = m_embers.begin(); it != m_embers.end();) {
        it->age += dt;
        if (it->age >= it->life) {
            // erase returns the next ember, so this path must not advance the iterator as well.
            it = m_embers.erase(it);
            continue;
        }
        const float f = it->age / it->life;
        // The stored position stays the starting point; the height comes from age alone, so no
        // error builds up.
        const glm::vec3 p = it->position + it->velocity * it->age;
        rv::BillboardSet::Quad q;
        q.position = p;
        // Halfway through a life f is 0.5, which gives a size of 0.255 and an alpha of 0.5.
        q.size = glm::vec2(0.35f * (1.0f - f) + 0.08f);
        q.colour = glm::vec4(1.0f, 0.55f + 0.4f * (1.0f - f), 0.15f, 1.0f - f);
        set->quads.push_back(q);
        ++it;
    }
}

}  // namespace game
