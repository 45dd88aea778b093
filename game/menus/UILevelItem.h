#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class UIModeSelection;

// One level button of the mode selection: its number, lock overlay, reward
// badge and highlight. The same buttons serve every mode.
class UILevelItem : public rv::Component {
  public:
    // Wired in the template.
    rv::Ref<rv::SceneObject> anim;  // the highlight; on while it plays
    rv::Ref<rv::Button> btn_Level;
    rv::Ref<rv::Text> txt_LevelIndex;
    rv::Ref<rv::SceneObject> pnl_Locked;
    rv::Ref<rv::SceneObject> pnl_Bonus;
    rv::Ref<rv::SceneObject> itemLevel;  // the part moved up or down

    int index = 0;  // level number, from 1
    float yPos = 0.0f;
    rv::Ref<UIModeSelection> controller;

    void InitStats(int i, float y, UIModeSelection& c);
    void CheckStatus();
    void SetHighlight(bool on);

    bool IsLocked() const;

    void OnCreated() override;
};

}  // namespace game
