/*
 * Keeps one key per action and carries it between the store, the keys page and the input rig. Read
 * turns stored key names into scancodes and settles clashes, Choose swaps keys, Write stores the
 * names again, and Bindings merges the choices with the rig's default table for ApplyTo. An action
 * is known by its index in Actions(), which is also its index in m_keys. Apart from
 * SDL_SCANCODE_UNKNOWN, which means no key, a scancode stands in m_keys once at most, and both
 * Read and Choose keep it so.
 */
#include "game/controls/KeyChoices.h"

#include <algorithm>
#include <cctype>

#include "engine/input/ControlNames.h"
#include "engine/input/InputRig.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "game/core/ControlSettings.h"
#include "game/core/GameConfiguration.h"

namespace game {

namespace c = rv::controls;
using GC = GameConfiguration;

namespace {

bool IsReserved(SDL_Scancode key) {
    return key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK || key == SDL_SCANCODE_LALT ||
           key == SDL_SCANCODE_RALT;
}

// The range is tested first, which also lets Read use the scancode as an index into its table of
// taken keys. A key without a name is refused because the store holds names.
bool Usable(SDL_Scancode key) {
    return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES && !IsReserved(key) &&
           SDL_GetScancodeName(key)[0] != '\0';
}

// A stored value as a log line may show it: printable, and short.
std::string Shown(const std::string& value) {
    constexpr size_t kMost = 40;
    std::string out;
    // Works byte by byte, so a character of several bytes shows as several question marks.
    for (const char ch : value.substr(0, kMost)) out += ch >= ' ' && ch <= '~' ? ch : '?';
    return value.size() > kMost ? out + "..." : out;
}

}  // namespace

std::span<const KeyAction> KeyChoices::Actions() {
    // Static, so the returned span stays valid after the call. The order matters: the four moves
    // come first for KeyboardHelp, and an earlier action wins when two are stored with one key.
    // The names are part of the store's keys, so renaming one loses the player's choice for it.
    static const std::array kActions{
        KeyAction{"forward", "MOVE FORWARD", c::Forward, SDL_SCANCODE_W, c::JoystickMoveY, 1.0f},
        KeyAction{"back", "MOVE BACK", c::Back, SDL_SCANCODE_S, c::JoystickMoveY, -1.0f},
        KeyAction{"left", "MOVE LEFT", c::Left, SDL_SCANCODE_A, c::JoystickMoveX, -1.0f},
        KeyAction{"right", "MOVE RIGHT", c::Right, SDL_SCANCODE_D, c::JoystickMoveX, 1.0f},
        KeyAction{"jump", "JUMP", c::Jump, SDL_SCANCODE_SPACE},
        KeyAction{"crouch", "CROUCH", c::Crouch, SDL_SCANCODE_C},
        KeyAction{"sprint", "SPRINT", c::Sprint, SDL_SCANCODE_LSHIFT},
        KeyAction{"reload", "RELOAD", c::Reload, SDL_SCANCODE_R},
        KeyAction{"grenade", "GRENADE", c::ThrowGrenade, SDL_SCANCODE_G},
        KeyAction{"melee", "MELEE", c::MeleeAttack, SDL_SCANCODE_V},
        KeyAction{"medicalKit", "MEDICAL KIT", keys::MedicalKit, SDL_SCANCODE_I},
        KeyAction{"autoShoot", "AUTO SHOOT", keys::AutoShoot, SDL_SCANCODE_O},
        KeyAction{"superPower", "SUPER POWER", keys::SuperPower, SDL_SCANCODE_U},
        KeyAction{"pause", "PAUSE", c::Pause, SDL_SCANCODE_P},
    };
    return kActions;
}

KeyChoices::KeyChoices() {
    for (const KeyAction& a : Actions()) m_keys.push_back(a.key);
}

KeyChoices KeyChoices::Read(bool report) {
    KeyChoices choices;
    const auto actions = Actions();
    std::vector<SDL_Scancode> stored(actions.size(), SDL_SCANCODE_UNKNOWN);
    for (size_t i = 0; i < actions.size(); ++i) {
        const std::string key = ControlSettings::keyBindingKeyPrefix + std::string(actions[i].name);
        const std::string name = GC::GetStringGameKeyValue(key);
        // Write stores an empty name for an action without a key, so that one is skipped here too
        // and gets its default back if the key is free.
        if (name.empty()) continue;  // never chosen
        const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
        if (Usable(code)) {
            stored[i] = code;
        } else if (report) {
            rv::Log::Warning("[Keys] The stored key '" + Shown(name) + "' under '" + key +
                             "' is not a key to play with; " + std::string(actions[i].caption) +
                             " stays on " + KeyCaption(actions[i].key) + ".");
        }
    }
    // The stored keys first, in the table's order; then the defaults of the
    // rest, where no stored key has taken them.
    std::vector<bool> taken(SDL_NUM_SCANCODES, false);
    // All stored keys are claimed before any default is given out. With jump stored on W and
    // nothing stored for forward, jump keeps W and forward, whose default is W, ends with no key;
    // in a single pass forward would have claimed W first.
    for (size_t i = 0; i < actions.size(); ++i) {
        if (stored[i] == SDL_SCANCODE_UNKNOWN) continue;
        if (taken[stored[i]]) {
            if (report)
                rv::Log::Warning("[Keys] " + KeyCaption(stored[i]) + " is stored for two actions; " +
                                 std::string(actions[i].caption) + " goes back to its own key.");
            // Clearing the entry sends the action to the next loop, which tries its default.
            stored[i] = SDL_SCANCODE_UNKNOWN;
            continue;
        }
        taken[stored[i]] = true;
    }
    for (size_t i = 0; i < actions.size(); ++i) {
        if (stored[i] != SDL_SCANCODE_UNKNOWN) {
            choices.m_keys[i] = stored[i];
        } else if (!taken[actions[i].key]) {
            choices.m_keys[i] = actions[i].key;
            taken[actions[i].key] = true;
        } else {
            choices.m_keys[i] = SDL_SCANCODE_UNKNOWN;  // its key went to another action
        }
    }
    return choices;
}

// Stores all the actions, those on their defaults included, under the names SDL gives the keys,
// which Read looks up again.
void KeyChoices::Write() const {
    const auto actions = Actions();
    for (size_t i = 0; i < actions.size(); ++i) {
        const std::string key = ControlSettings::keyBindingKeyPrefix + std::string(actions[i].name);
        GC::SetStringGameKeyValue(key,
                                  m_keys[i] == SDL_SCANCODE_UNKNOWN ? "" : SDL_GetScancodeName(m_keys[i]));
    }
}

bool KeyChoices::Choose(size_t action, SDL_Scancode key) {
    if (action >= m_keys.size() || !Usable(key)) return false;
    const SDL_Scancode old = m_keys[action];
    // With jump on SPACE and reload on R, choosing R for jump gives reload SPACE. If the action
    // had no key, the other one is left without. Choosing the key it already has changes nothing.
    for (SDL_Scancode& other : m_keys)
        if (other == key) other = old;
    m_keys[action] = key;
    return true;
}

std::vector<rv::KeyBinding> KeyChoices::Bindings() const {
    const auto actions = Actions();
    auto isChosen = [&](SDL_Scancode key) {
        return std::find(m_keys.begin(), m_keys.end(), key) != m_keys.end();
    };
    // Key and control must both match, so a default row that puts another key on the same control
    // is kept unless that key is chosen.
    auto isActionDefault = [&](const rv::KeyBinding& b) {
        return std::any_of(actions.begin(), actions.end(),
                           [&](const KeyAction& a) { return a.key == b.key && a.control == b.button; });
    };
    std::vector<rv::KeyBinding> out;
    for (const rv::KeyBinding& b : rv::DefaultKeyBindings())
        if (!isActionDefault(b) && !isChosen(b.key)) out.push_back(b);
    // With crouch moved from C to X, the default row for C and crouch is gone, as is any default
    // row on X, and X is added for crouch. An action without a key adds nothing, and its default
    // row stays out. The moves also carry their axis, so forward feeds its button and +1 on
    // JoystickMoveY.
    for (size_t i = 0; i < actions.size(); ++i)
        if (m_keys[i] != SDL_SCANCODE_UNKNOWN)
            out.push_back({m_keys[i], actions[i].control, actions[i].axis, actions[i].axisValue});
    return out;
}

void KeyChoices::ApplyTo(rv::InputRig& rig) const {
    rig.SetKeyBindings(Bindings());
}

void KeyChoices::ApplyStored(rv::World& world) {
    // Reads with reporting on, so unusable or doubled stored keys are logged here.
    if (rv::InputRig* rig = world.GetSubsystem<rv::InputRig>()) Read().ApplyTo(*rig);
}

std::string KeyChoices::KeyCaption(SDL_Scancode key) {
    const char* name = key == SDL_SCANCODE_UNKNOWN ? "" : SDL_GetScancodeName(key);
    std::string caption = name && name[0] ? name : "NONE";
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes outside ASCII can be.
    for (char& ch : caption) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return caption;
}

}  // namespace game
