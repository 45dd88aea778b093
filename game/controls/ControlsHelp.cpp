/*
 * Builds two lists of help lines, one for keyboard and mouse and one for the gamepad. KeyboardHelp
 * walks the action table of KeyChoices and looks up each key in the choices it is given, so it
 * follows the player's own keys. GamepadHelp walks the default pad bindings and turns control and
 * button into captions through the two helpers, where an empty caption means the binding gets no
 * line.
 */
#include "game/controls/ControlsHelp.h"

#include <SDL.h>

#include "engine/input/Bindings.h"
#include "engine/input/ControlNames.h"
#include "game/controls/KeyChoices.h"

namespace game {

namespace c = rv::controls;

namespace {

// The face names players know from the pads themselves.
const char* PadButtonCaption(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "A";
        case SDL_CONTROLLER_BUTTON_B:
            return "B";
        case SDL_CONTROLLER_BUTTON_X:
            return "X";
        case SDL_CONTROLLER_BUTTON_Y:
            return "Y";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "LB";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "RB";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "L3";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "R3";
        case SDL_CONTROLLER_BUTTON_START:
            return "START";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "BACK";
        // Empty rather than null, because GamepadHelp reads the first character without a null
        // test.
        default:
            return "";
    }
}

std::string PadActionCaption(std::string_view control) {
    if (control == c::Jump) return "JUMP";
    if (control == c::Crouch) return "CROUCH";
    if (control == c::Reload) return "RELOAD";
    if (control == c::SelectNextWeapon) return "NEXT WEAPON";
    if (control == c::SelectPreviousWeapon) return "PREVIOUS WEAPON";
    if (control == c::ThrowGrenade) return "GRENADE";
    if (control == c::Sprint) return "SPRINT";
    if (control == c::MeleeAttack) return "MELEE";
    if (control == c::Pause) return "PAUSE";
    if (control == c::DeviceBack) return "BACK";
    return {};
}

}  // namespace

std::vector<HelpLine> KeyboardHelp(const KeyChoices& keys) {
    const auto actions = KeyChoices::Actions();
    std::vector<HelpLine> lines;
    // The four moves read as one line when they are four single keys.
    std::string moves;
    size_t firstOther = 0;
    // Joins the keys of the leading actions that have an axis, in table order, so the defaults
    // give "W S A D". This relies on the moves standing first in the table: the loop stops at the
    // first action without an axis, and the second loop goes on from there.
    for (size_t i = 0; i < actions.size(); ++i) {
        if (actions[i].axis.empty()) {
            firstOther = i;
            break;
        }
        if (!moves.empty()) moves += ' ';
        moves += KeyChoices::KeyCaption(keys.KeyOf(i));
    }
    lines.push_back({"MOVE", moves});
    lines.push_back({"LOOK", "MOUSE"});
    lines.push_back({"FIRE", "LEFT BUTTON"});
    lines.push_back({"AIM", "RIGHT BUTTON"});
    lines.push_back({"WEAPON", "WHEEL, 1 - 9"});
    lines.push_back({"POINTER", "HOLD ALT"});
    for (size_t i = firstOther; i < actions.size(); ++i) {
        std::string press = KeyChoices::KeyCaption(keys.KeyOf(i));
        // Escape can't be chosen for an action, so it is added here by hand; the default reads "P
        // / ESCAPE".
        if (actions[i].control == c::Pause) press += " / ESCAPE";
        lines.push_back({std::string(actions[i].caption), press});
    }
    return lines;
}

std::vector<HelpLine> GamepadHelp() {
    std::vector<HelpLine> lines{
        {"MOVE", "LEFT STICK"},
        {"LOOK", "RIGHT STICK"},
        {"FIRE", "RT"},
        {"AIM", "LT"},
    };
    for (const rv::PadButtonBinding& b : rv::DefaultPadBindings()) {
        std::string action = PadActionCaption(b.control);
        const char* press = PadButtonCaption(b.button);
        // DeviceBack needs its own test because PadActionCaption does have a caption for it.
        if (!action.empty() && press[0] != '\0' && b.control != c::DeviceBack)
            lines.push_back({action, press});
    }
    return lines;
}

}  // namespace game
