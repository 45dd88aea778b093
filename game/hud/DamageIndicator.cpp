/*
 * Turns the time and place of the player's last hit into an arc's strength, picture and position.
 * OnFrame takes the strength first and stops there once it reaches zero, so the bearing is worked
 * out only while the arc is visible. It is worked out anew each frame, which is why the arc moves
 * as the player turns.
 */
#include "game/hud/DamageIndicator.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/runtime/World.h"
#include "game/art/HudArt.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;

namespace {
constexpr float kTwoPi = 6.2831853f;
}

void DamageIndicator::OnFrame() {
    if (!m_player) m_player = PlayerView::Find(GetWorld());
    const PlayerView* player = m_player.Get();
    rv::Image* arc = img_Arc.Get();
    if (!arc) return;
    // Without a player the age is made so large that it counts as long past.
    const double age = player ? GetTime().time() - player->LastDamageTime() : 1e9;
    // The strength falls in a straight line from 1 to 0: with showSeconds at 1.4, a hit 0.7
    // seconds ago gives 0.5.
    m_strength = player && !player->IsDead() && age >= 0.0 && age < showSeconds
                     ? 1.0f - static_cast<float>(age) / showSeconds
                     : 0.0f;
    if (m_strength <= 0.0f) {
        if (arc->Object().IsOn()) arc->Object().SetOn(false);
        return;
    }
    // The bearing on the ground: the view's forward and right, flattened.
    glm::vec3 forward = player->ViewForward();
    forward.y = 0.0f;
    glm::vec3 to = player->LastDamageFrom() - player->Position();
    to.y = 0.0f;
    // Looking straight up or down, or a hit from the player's own spot, leaves no direction on the
    // ground. Normalizing such a vector would divide by zero, so the arc points ahead instead.
    if (glm::length(forward) < 1e-4f || glm::length(to) < 1e-4f) {
        m_bearing = 0.0f;
    } else {
        forward = glm::normalize(forward);
        // For a view along -Z, forward is (0, 0, -1) and this gives (1, 0, 0). An attacker on that
        // side then has a bearing of +pi/2, one on the left -pi/2.
        const glm::vec3 right(-forward.z, 0.0f, forward.x);
        m_bearing = std::atan2(glm::dot(to, right), glm::dot(to, forward));
    }
    if (!arc->Object().IsOn()) arc->Object().SetOn(true);
    // The picture is the nearest of the prepared turns: +pi/2 is a quarter of kDamageArcSteps, and
    // a bearing to the left gives a negative step.
    const int step = static_cast<int>(std::lround(m_bearing / kTwoPi * rv::art::kDamageArcSteps));
    arc->sprite = rv::art::DamageArcName(step);
    arc->color.a = m_strength;
    // Sine goes to x and cosine to y because the bearing starts at the top and runs clockwise: 0
    // puts the arc at (0, reachY), +pi/2 at (reachX, 0).
    if (rv::WidgetRect* rect = arc->Object().Get<rv::WidgetRect>())
        rect->anchoredPosition = {std::sin(m_bearing) * reachX, std::cos(m_bearing) * reachY};
}

DamageIndicator& BuildDamageIndicator(rv::SceneObject& canvas) {
    rv::SceneObject& root = canvas.CreateChild("DamageIndicator");
    root.Add<rv::WidgetRect>().Stretch();
    auto& indicator = root.Add<DamageIndicator>();
    rv::Image& arc =
        Paint(Widget(root, "img_DamageArc", {0.5f, 0.5f}, {0.0f, 0.0f}, {180.0f, 180.0f}).Object(),
              palette::kWhite, rv::art::DamageArcName(0));
    arc.takesPointer = false;
    arc.Object().SetOn(false);
    indicator.img_Arc.Reset(&arc);
    return indicator;
}

}  // namespace game
