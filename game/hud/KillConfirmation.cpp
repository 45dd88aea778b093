/*
 * Shows a fixed word for a short time after the player's latest kill. Nothing is queued or counted
 * here: OnFrame derives everything from the time of the last kill, so a further kill simply starts
 * the display again at full strength.
 */
#include "game/hud/KillConfirmation.h"

#include "engine/runtime/World.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;

void KillConfirmation::OnFrame() {
    if (!m_player) m_player = PlayerStatus::Find(GetWorld());
    const PlayerStatus* player = m_player.Get();
    rv::Text* text = txt_Kill.Get();
    if (!text) return;
    // Until a first kill is noted the last kill time means nothing, so the age is set far past the
    // limit.
    const double age = player && player->KillsNoted() > 0 ? GetTime().time() - player->LastKillTime() : 1e9;
    m_shown = age >= 0.0 && age < showSeconds;
    if (text->Object().IsOn() != m_shown) text->Object().SetOn(m_shown);
    // Full strength for the first 60 % of the time, then a straight fade. With 1.2 seconds the
    // fade begins at 0.72, and at 0.96 the alpha is 0.5.
    if (m_shown)
        text->color.a =
            age < showSeconds * 0.6 ? 1.0f : static_cast<float>((showSeconds - age) / (showSeconds * 0.4));
}

KillConfirmation& BuildKillConfirmation(rv::SceneObject& canvas) {
    rv::SceneObject& root = canvas.CreateChild("KillConfirmation");
    root.Add<rv::WidgetRect>().Stretch();
    auto& confirmation = root.Add<KillConfirmation>();
    // Above the crosshair, clear of the zoom button beside it on a small screen.
    rv::Text& text = Label(Widget(root, "txt_Kill", {0.5f, 0.5f}, {0.0f, 110.0f}, {400.0f, 40.0f}).Object(),
                           "ELIMINATED", 28, rv::Align::Center, {1.0f, 0.86f, 0.3f, 1.0f}, true);
    text.Object().SetOn(false);
    confirmation.txt_Kill.Reset(&text);
    return confirmation;
}

}  // namespace game
