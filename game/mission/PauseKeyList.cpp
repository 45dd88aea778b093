/*
 * Writes the pause screen's help as two matching columns, actions and presses, whenever the
 * component is enabled; a gamepad in use wins over keyboard and mouse.
 */
#include "game/mission/PauseKeyList.h"

#include "engine/input/InputRig.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/Text.h"
#include "game/controls/ControlsHelp.h"
#include "game/controls/KeyChoices.h"

namespace game {

void PauseKeyList::Fill() {
    const rv::InputRig* rig = GetWorld().GetSubsystem<rv::InputRig>();
    const bool pad = rig && rig->GamepadInUse();
    // Before any device has been used, the keyboard is assumed unless touch was seen.
    const bool keyboard = rig && (rig->KeyboardMouseInUse() || (!pad && !rig->TouchSeen()));
    if (rv::SceneObject* p = panel.Get()) p->SetOn(pad || keyboard);
    if (!pad && !keyboard) return;
    const std::vector<HelpLine> lines =
        pad ? GamepadHelp() : KeyboardHelp(KeyChoices::Read(/*report=*/false));
    std::string left, right;
    for (const HelpLine& line : lines) {
        // Both columns break together, so an action stays level with its press.
        if (!left.empty()) {
            left += '\n';
            right += '\n';
        }
        left += line.action;
        right += line.press;
    }
    if (rv::Text* t = heading.Get()) t->text = pad ? "GAMEPAD" : "KEYS";
    if (rv::Text* t = actions.Get()) t->text = left;
    if (rv::Text* t = presses.Get()) t->text = right;
}

}  // namespace game
