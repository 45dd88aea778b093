#pragma once
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// The player's choice of super power on the mode and level screen: each
// press of the button takes the next power and stores its index where the
// mission reads it, so the next mission arms that power.
class UISuperPowerChoice : public rv::Component {
  public:
    // Wired in the scene: the powers' names in the mission's order.
    std::vector<std::string> names;
    rv::Ref<rv::Button> btn_SuperPower;

    // The index stored for the mission, or 0 when the stored one is not a power.
    int Chosen() const;
    void ChooseNext();
    void ShowChosen();

    void OnCreated() override;
};

}  // namespace game
