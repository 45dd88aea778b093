#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// The popup's layouts.
enum class UIPopupType : int32_t {
    OneButtonPopup = 0,
    TwoButtonPopup = 1,
    ThreeButtonPopup = 2,
    LoadingPopup = 3,
};

// The edge a popup slides in from.
enum class PopupInEffects : int32_t {
    Left = 0,
    Right = 1,
    Top = 2,
    Bottom = 3,
};

inline constexpr int kPopupInEffectsCount = 4;

// One button of a popup request: its caption and the action it runs. Pair i
// belongs to button i + 1.
using PopupButton = std::pair<std::string, std::function<void()>>;
using PopupButtonParams = std::vector<PopupButton>;

}  // namespace game
