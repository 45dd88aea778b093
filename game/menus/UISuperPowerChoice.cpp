/*
 * Cycles a stored index through a list of names and shows the current name in capitals on a
 * button. The index is kept only in the store: ChooseNext writes it, and ShowChosen reads it back
 * through Chosen.
 */
#include "game/menus/UISuperPowerChoice.h"

#include <algorithm>
#include <cctype>

#include "engine/runtime/SceneObject.h"
#include "game/core/GameConfiguration.h"

namespace game {

using GC = GameConfiguration;

int UISuperPowerChoice::Chosen() const {
    const int stored = GC::GetGameIntegerGameValue(GC::gameSuperPowerKeys);
    return stored >= 0 && stored < static_cast<int>(names.size()) ? stored : 0;
}

void UISuperPowerChoice::ChooseNext() {
    if (names.empty()) return;
    // With three names, a stored 2 gives (2 + 1) % 3 = 0, while a stored 7 counts as 0 and gives
    // 1. The empty check above prevents a modulo by zero.
    const int next = (Chosen() + 1) % static_cast<int>(names.size());
    GC::SetintegerGameValue(GC::gameSuperPowerKeys, next);
    ShowChosen();
}

void UISuperPowerChoice::ShowChosen() {
    rv::Button* button = btn_SuperPower.Get();
    if (!button || names.empty()) return;
    rv::SceneObject* caption = button->Object().FindChild("Text");
    rv::Text* text = caption ? caption->Get<rv::Text>() : nullptr;
    if (!text) return;
    std::string name = names[static_cast<size_t>(Chosen())];
    // Works byte by byte; std::toupper is undefined for negative char values, hence the unsigned
    // char.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    text->text = name;
}

void UISuperPowerChoice::OnCreated() {
    if (rv::Button* button = btn_SuperPower.Get())
        button->clicked.Connect([this] {
            GC::PlayButtonSound();
            ChooseNext();
        });
    ShowChosen();
}

}  // namespace game
