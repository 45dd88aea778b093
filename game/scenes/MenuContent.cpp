/*
 * Keeps the menu scene's fixed tables as function-local statics. Each is built on the first call
 * to its function and then shared by const reference, so callers get the same object every time.
 */
#include "game/scenes/MenuContent.h"

namespace game {

// Forty distinct names; a caller that needs more than that has to repeat some.
const std::vector<std::string>& MenuBotNames() {
    static const std::vector<std::string> names = {
        "Viper",   "Nomad",    "Hawkeye", "Raven",   "Blaze",   "Ghost",  "Falcon", "Cobra",
        "Jackal",  "Maverick", "Onyx",    "Phantom", "Reaper",  "Sable",  "Talon",  "Vortex",
        "Wolf",    "Zephyr",   "Atlas",   "Bishop",  "Crow",    "Dagger", "Echo",   "Flint",
        "Grizzly", "Hunter",   "Iron",    "Joker",   "Kestrel", "Lynx",   "Mako",   "Nova",
        "Orca",    "Pike",     "Quill",   "Rook",    "Spectre", "Titan",  "Ursa",   "Warden",
    };
    return names;
}

// One team name followed by its eight member names.
const TeamAttributes& MenuPlayerTeam() {
    static const TeamAttributes team = {
        "Ravelin Squad",
        {"Sergeant Hale", "Corporal Brandt", "Private Okoye", "Specialist Ruiz", "Lieutenant Sato",
         "Private Novak", "Corporal Mercer", "Sergeant Adeyemi"},
    };
    return team;
}

// Each offer is of the Free type, with amounts rising from 100 to 500.
const std::vector<StoreItem>& MenuStoreOffers() {
    static const std::vector<StoreItem> offers = {
        {"Handful of gold", PurchaseType::Free, 100},
        {"Pouch of gold", PurchaseType::Free, 250},
        {"Chest of gold", PurchaseType::Free, 500},
    };
    return offers;
}

}  // namespace game
