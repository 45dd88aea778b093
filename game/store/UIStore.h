#pragma once
#include <functional>
#include <vector>

#include "engine/runtime/Component.h"
#include "game/core/MenuRecords.h"

namespace game {

// The store screen: gold offers paid for a watched rewarded video.
class UIStore : public rv::Component {
  public:
    std::vector<StoreItem> items;  // wired in the scene; each button runs OnItem(its position)
    StoreItem currentItem;
    // Refreshes the menu's gold label once a reward is paid; wired in the scene.
    std::function<void()> goldChanged;

    void OnItem(int i);
    void OnOK();
};

}  // namespace game
