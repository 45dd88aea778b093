/*
 * Builds SDL_Event values for the input tests and wraps an InputRig that takes them without a
 * World. Each builder starts from a zeroed event and sets the fields its kind of event needs, so
 * the rest, such as timestamps and window ids, read as zero. Tests hand the result straight to
 * HandleEvent, bypassing SDL's event queue.
 */
#pragma once
#include <SDL.h>

#include <vector>

#include "engine/input/InputRig.h"

// Synthetic SDL events, built the way SDL's event pump fills them in.
namespace rv::test {

// The US key code of a key, without needing SDL's video subsystem for its keymap.
inline SDL_Keycode UsKeyOf(SDL_Scancode scancode) {
    // SDL numbers the letter scancodes in alphabetical order, so the distance from A carries over:
    // C is 2 past A and gives 'c'.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'a' + (scancode - SDL_SCANCODE_A);
    // SDL's digit scancodes run 1 to 9 and then 0, so 0 can't join this range and has its own case
    // below.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
    switch (scancode) {
        case SDL_SCANCODE_0:
            return '0';
        case SDL_SCANCODE_SPACE:
            return SDLK_SPACE;
        case SDL_SCANCODE_ESCAPE:
            return SDLK_ESCAPE;
        case SDL_SCANCODE_TAB:
            return SDLK_TAB;
        case SDL_SCANCODE_BACKSPACE:
            return SDLK_BACKSPACE;
        case SDL_SCANCODE_RETURN:
            return SDLK_RETURN;
        default:
            // Other keys, the arrows for example, get their scancode with SDL's mask bit set,
            // which is how SDL forms key codes for keys without a character.
            return SDL_SCANCODE_TO_KEYCODE(scancode);
    }
}

inline SDL_Event KeyEvent(SDL_Scancode scancode, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = UsKeyOf(scancode);
    return e;
}

inline SDL_Event MouseMotion(int xrel, int yrel, int x = 100, int y = 100) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = xrel;
    e.motion.yrel = yrel;
    return e;
}

inline SDL_Event MouseButton(Uint8 button, bool down, int x = 100, int y = 100) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    // The which field stays 0, so this counts as a real mouse; a test that wants a click made from
    // a touch sets it to SDL_TOUCH_MOUSEID afterwards.
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

inline SDL_Event MouseWheel(float notches, bool flipped = false) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // The cast drops the fraction: half a notch gives y 0 and only preciseY carries 0.5. Flipping
    // changes the direction field alone, not the sign of either value.
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.preciseY = notches;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

inline SDL_Event PadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, float value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    // Expects -1 to 1, since larger values don't fit in Sint16. 1 becomes 32767, -1 becomes -32767
    // and 0.3 becomes 9830.
    e.caxis.value = static_cast<Sint16>(value * 32767.0f);
    return e;
}

inline SDL_Event PadButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// x and y are fractions of the window, as SDL reports touches.
inline SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = 1.0f;
    return e;
}

inline SDL_Event WindowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

// A rig and a frame clock, the way a world drives it.
struct RigFixture {
    // Built without a world, so Frame has to call EndFrame itself; events sent since the last call
    // belong to that step.
    InputRig rig;
    void Send(const SDL_Event& e) { rig.HandleEvent(e); }
    void Frame(float seconds = 1.0f / 60.0f) { rig.EndFrame(seconds); }
};

}  // namespace rv::test
