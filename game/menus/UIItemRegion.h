#pragma once
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace rv {
class Button;
}

namespace game {

class UIProfileScreen;

// One flag button of the profile's region picker.
class UIItemRegion : public rv::Component {
  public:
    rv::Ref<rv::Button> btn;
    int regionIndex = 0;
    rv::Ref<UIProfileScreen> profile;  // the screen it refreshes
    rv::Ref<rv::SceneObject> chosen;   // the mark shown while this is the player's region

    void Init(const std::string& spr, int i);
    void OnRegion();
    void SetChosen(bool on);
    bool IsChosen() const;
};

}  // namespace game
