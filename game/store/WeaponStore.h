#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Template.h"
#include "game/core/Weapon.h"

namespace rv {
class Button;
class Image;
class Text;
}  // namespace rv

namespace game {

class UIScreen;
class WeaponItem;

// The weapon store screen: a showcase of tiles, the viewed weapon's model on
// the stage, its stats and price, buying from the stored balance and
// equipping. Ownership and the equipped weapon are read from the store on
// every refresh, never kept here.
class WeaponStore : public rv::Component {
  public:
    // Wired in the scene.
    rv::Template itemWeapon;  // carries a WeaponItem
    rv::Ref<rv::SceneObject> pnl_WeaponShowCase;
    std::vector<rv::Ref<rv::SceneObject>> weaponTypeHighlighters;  // pistol, assault, sniper, heavy
    rv::Ref<rv::Text> txt_WeaponName;
    rv::Ref<rv::Text> txt_Weapontype;
    rv::Ref<rv::Image> img_WeaponDamage;
    rv::Ref<rv::Image> img_WeaponClip;
    rv::Ref<rv::Image> img_WeaponRange;
    rv::Ref<rv::Image> img_WeaponAccuracy;
    rv::Ref<rv::Button> btn_SelectWeapon;
    rv::Ref<rv::Button> btn_Buy;
    rv::Ref<UIScreen> screen;  // the store's screen, for the popups' hide and show
    // The main menu's side, handed in by the scene so the store does not
    // reach up into the menus: its weapon table, its gold label refresh, and
    // the team line-up that OnNext starts for a team match.
    std::function<std::vector<Weapon>()> takeGameWeapons;
    std::function<void()> refreshGoldLabel;
    std::function<void()> startLineUp;

    std::vector<Weapon> weapons;
    std::vector<Weapon> weaponsAccordingToAvailablity;
    std::vector<rv::Ref<WeaponItem>> ref_Weapons;
    rv::Ref<WeaponItem> currentWeaponItem;
    Weapon currentWeaponAttributes;
    float time = 0.1f;

    void ArrangeWeaponsAccordingToAvailablity();
    void InitWeaponStore();
    void InitWeaponsItems();
    void InitWeapon(WeaponItem& w);
    void InitWeaponStats();
    int GetWeaponHighlighterTypeIndex(WeaponType t);
    void SetWeaponModel();
    void SetWeaponsSelectedPanel();
    void OnSelectWeapon();
    void PurchaseByGold();
    void PurchaseByCash();
    void BuyWeapon();
    void ShowPopup(const std::string& str);
    void ShowCongratsPopup(const std::string& str);
    void OnNext();
    // Shows the first weapon of the class, owned ones first, as the store
    // lists them; before the store is built, once it is.
    void ShowWeaponClass(WeaponType weaponClass);

    // True when the weapon counts as owned: free, or its key holds 1.
    static bool IsOwned(Weapon& w);
    bool IsBuilt() const { return m_built; }

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void Purchase(const std::string& balanceKey, const char* currencyWord, bool refreshLabel);
    WeaponType m_wantedClass = WeaponType::none;
    void ShowOneButtonPopup(const std::string& title, const std::string& text, const std::string& caption);
    bool m_built = false;
};

// The label text on a button's first child, or null.
rv::Text* ButtonLabel(rv::Button* button);

}  // namespace game
