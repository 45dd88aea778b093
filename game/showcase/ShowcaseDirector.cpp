/*
 * Drives the moving parts of the scene and its HUD from the clock. Sway, health and power are
 * computed directly from the total time, so they do not depend on the frame rate, whereas the spin
 * and the number countdown add up frame by frame. Handles are checked at each use, so a missing
 * widget or object only stops its own effect.
 */
#include "game/showcase/ShowcaseDirector.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/render/FloatingText.h"
#include "engine/runtime/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void ShowcaseDirector::OnFirstFrame() {
    // The rest position is read once, so the weapon must be assigned before the first frame;
    // otherwise it stays at zero.
    if (rv::SceneObject* w = weapon.Get()) m_weaponRest = w->localPosition;
}

void ShowcaseDirector::OnFrame() {
    const float dt = GetTime().delta;
    const float t = static_cast<float>(GetTime().time());
    for (auto& ref : spinners)
        if (rv::SceneObject* o = ref.Get())
            o->localRotation = glm::angleAxis(dt * 0.6f, glm::vec3(0, 1, 0)) * o->localRotation;
    if (rv::SceneObject* w = weapon.Get())
        w->localPosition =
            m_weaponRest + glm::vec3(std::sin(t * 1.7f) * 0.004f, std::sin(t * 3.4f) * 0.003f, 0.0f);

    // Swings between 0.37 and 0.87. The text cuts off the fraction, so 0.629 reads as 62 %.
    const float health = 0.62f + 0.25f * std::sin(t * 1.3f);
    if (rv::Image* fill = hud.healthFill.Get()) fill->SetFillFraction(health);
    if (rv::Text* text = hud.healthText.Get())
        text->text = std::to_string(static_cast<int>(health * 100.0f)) + " %";
    // Climbs from 0.2 towards 1 and drops back about every 2.9 seconds; at t = 2 it is 0.2 + 0.8 *
    // 0.7 = 0.76.
    if (rv::Image* power = hud.powerFill.Get())
        power->SetFillFraction(0.2f + 0.8f * std::fmod(t * 0.35f, 1.0f));

    // Damage numbers in the game's range, drawn rather than dealt.
    m_untilNumber -= dt;
    rv::SceneObject* head = dummyHead.Get();
    if (head && m_untilNumber <= 0.0f) {
        m_untilNumber = numberEvery;
        rv::Random& random = GetWorld().GetRandom();
        const int damage = random.Between(13, 21);
        const glm::vec3 at = head->Position() + glm::vec3(random.Between(-0.6f, 0.6f), 0.75f, 0.0f);
        const bool critical = random.Chance(0.3f);
        rv::FloatingText::Spawn(
            GetWorld(), at, std::to_string(damage),
            critical ? glm::vec4(1.0f, 0.3f, 0.2f, 1.0f) : glm::vec4(1.0f, 0.86f, 0.25f, 1.0f),
            critical ? 40.0f : 32.0f);
        // The level is kept here and not in the image, so it goes on falling and refilling even
        // when the plate is gone.
        m_plate -= damage / 400.0f;
        if (m_plate < 0.15f) m_plate = 1.0f;
        if (rv::Image* plate = hud.plateFill.Get()) plate->SetFillFraction(m_plate);
    }
}

}  // namespace game
