#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/core/MenuRecords.h"

namespace rv {
class Button;
class Image;
class Text;
}  // namespace rv

namespace game {

class CampanionStore;

// One companion tile of the companion store.
class ItemCampanion : public rv::Component {
  public:
    rv::Ref<rv::Image> img_Campanion;
    rv::Ref<rv::Text> txt_Campanion;
    rv::Ref<rv::Button> btn_Campanion;
    rv::Ref<rv::SceneObject> selected;  // highlight overlay
    rv::Ref<rv::SceneObject> locked;    // lock overlay
    Campanion campanionAttributes;
    rv::Ref<CampanionStore> manager;

    // Sets the tile up and records where the companion's model rests.
    void InitCampanion(Campanion& c, CampanionStore& m);
    void SetSelectedPanel(bool on);
    void SetLockedPanel(bool on);
    void OnCampanion();

    void OnCreated() override;
};

}  // namespace game
