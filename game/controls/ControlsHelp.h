#pragma once
#include <string>
#include <vector>

namespace game {

class KeyChoices;

// One line of a help list: what it does, and what to press for it.
struct HelpLine {
    std::string action;
    std::string press;
};

// What the keyboard and the mouse do, with the player's own keys.
std::vector<HelpLine> KeyboardHelp(const KeyChoices& keys);
// What a gamepad's sticks, triggers and buttons do.
std::vector<HelpLine> GamepadHelp();

}  // namespace game
