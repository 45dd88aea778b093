#pragma once
#include <string>

#include "engine/runtime/Ref.h"

namespace game {

class UIScreen;

// A one-button popup over a store screen: the screen's model stage steps
// aside while it shows (so the model does not cover it) and comes back when
// the button closes it.
void ShowStorePopup(const rv::Ref<UIScreen>& storeScreen, const std::string& title, const std::string& text,
                    const std::string& caption);

}  // namespace game
