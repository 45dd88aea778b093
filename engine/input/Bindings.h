#pragma once
#include <SDL.h>

#include <span>
#include <string_view>

namespace rv {

// A key of the keyboard (by position, so WASD stays under the left hand on
// every layout) and what it holds: a button, and optionally a share of an axis.
struct KeyBinding {
    SDL_Scancode key;
    std::string_view button;
    std::string_view axis = {};
    float axisValue = 0.0f;
};

struct PadButtonBinding {
    SDL_GameControllerButton button;
    std::string_view control;
};

// WASD and arrows move; Space jumps; C or Ctrl crouch; Z prone; Shift
// sprints; Q/E lean; R reloads; G throws a grenade; V melee; F use; B fire
// mode; L flashlight; H holster; X drop; T bullet time; K deadzone aiming;
// Tab camera; N next grenade; 1-9 and 0 select weapons; P pauses; M main
// menu; F1 help. Escape is the device back key.
std::span<const KeyBinding> DefaultKeyBindings();

// A jumps, B crouches, X reloads, Y switches weapon, LB previous weapon, RB
// grenade, left stick click sprints, right stick click melee, Start pauses,
// Back is the device back key. Sticks, triggers and the pad are axes.
std::span<const PadButtonBinding> DefaultPadBindings();

}  // namespace rv
