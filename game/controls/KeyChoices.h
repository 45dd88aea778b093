#pragma once
#include <SDL.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Bindings.h"

namespace rv {
class InputRig;
class World;
}  // namespace rv

namespace game {

// The game's own buttons the keys feed beside the rig's named controls.
namespace keys {
inline constexpr std::string_view MedicalKit = "Medical Kit";
inline constexpr std::string_view AutoShoot = "Auto Shoot";
inline constexpr std::string_view SuperPower = "Super Power";
}  // namespace keys

// One action the player may give a key of their choice.
struct KeyAction {
    std::string_view name;     // its stored key is keyBindingKeyPrefix + name
    std::string_view caption;  // what the keys page and the pause screen call it
    std::string_view control;  // the button it holds
    SDL_Scancode key;          // a new player's key
    std::string_view axis = {};
    float axisValue = 0.0f;
};

// The keys the player has chosen, one per action of Actions(), read from the
// store and kept apart: no two actions share a key.
class KeyChoices {
  public:
    static std::span<const KeyAction> Actions();

    // Every action on its default key.
    KeyChoices();
    // The stored choices. A stored name that is no key, or a key another
    // action already has, gives the action its default, with one log line
    // when `report` (the start does; screens that show the keys need not say
    // it again).
    static KeyChoices Read(bool report = true);
    void Write() const;

    SDL_Scancode KeyOf(size_t action) const {
        return action < m_keys.size() ? m_keys[action] : SDL_SCANCODE_UNKNOWN;
    }
    // Gives the action the key; an action that had the key takes this one's
    // old key, so both still have one. False for Escape and the back key,
    // which stay the device's back key, for Alt, which frees the pointer,
    // and for an action out of range.
    bool Choose(size_t action, SDL_Scancode key);
    void ResetToDefaults() { *this = KeyChoices(); }

    // The rig's table: the default keys, with every chosen key doing only
    // its action.
    std::vector<rv::KeyBinding> Bindings() const;
    void ApplyTo(rv::InputRig& rig) const;
    // The stored choices put into effect on the world's rig, if it has one.
    static void ApplyStored(rv::World& world);

    // "SPACE", "LEFT SHIFT", "W"; "NONE" for no key.
    static std::string KeyCaption(SDL_Scancode key);

  private:
    std::vector<SDL_Scancode> m_keys;
};

}  // namespace game
