#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Template.h"
#include "game/core/MenuRecords.h"

namespace rv {
class Button;
class Image;
class Text;
}  // namespace rv

namespace game {

class ItemCampanion;
class UIScreen;

// The companion store screen: a tile per available companion, the shown
// companion's soldier on the stage, its stats, buying with gold and
// equipping. Ownership and the equipped companion live in the store.
class CampanionStore : public rv::Component {
  public:
    // Wired in the scene.
    std::vector<Campanion> campanions;
    rv::Template itemCampanion;  // carries an ItemCampanion
    rv::Ref<rv::SceneObject> pnl_CampanionShowCase;
    bool resetTransform = true;
    rv::Ref<rv::Text> txt_CampanionName;
    rv::Ref<rv::Image> img_CampanionHealth;
    rv::Ref<rv::Image> img_CampanionDamage;
    rv::Ref<rv::Image> img_CampanionFireRate;
    rv::Ref<rv::Image> img_CampanionAccuracy;
    rv::Ref<rv::Button> btn_Equip;
    rv::Ref<rv::Button> btn_Buy;
    rv::Ref<UIScreen> screen;                // for the popups' hide and show
    std::function<void()> refreshGoldLabel;  // the main menu's gold label

    std::vector<rv::Ref<ItemCampanion>> ref_Campanions;
    rv::Ref<ItemCampanion> currentCampanionItem;
    Campanion currentCampanionAttributes;
    float time = 0.1f;

    void InitCampanionStore();
    void InitCampanion(ItemCampanion& c);
    void InitCampanionStats();
    void SetCampanionModel();
    void SetCampanionSelectedPanel();
    void OnEquipCampanion();
    void PurchaseByGold();
    void ShowPopup(const std::string& str);
    void ShowCongratsPopup(const std::string& str);

    static bool IsOwned(const Campanion& c);
    bool IsBuilt() const { return !ref_Campanions.empty(); }

    void OnCreated() override;
    void OnFirstFrame() override { InitCampanionStore(); }
    void OnFrame() override;

  private:
    Campanion* TableEntry(const Campanion& c);
    void ShowOneButtonPopup(const std::string& title, const std::string& text, const std::string& caption);
};

}  // namespace game
