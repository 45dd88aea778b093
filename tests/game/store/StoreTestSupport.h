/*
 * Builds a weapon store or a companion store inside a headless menu, wired by hand with the
 * widgets, models and tile templates the stores use. A test creates a StoreWorld, writes the
 * preferences it needs, then calls one of the build methods, which adds the store in a batch and
 * runs one frame so that its tiles exist. The store pointers are null until then. The helpers at
 * the end read ownership, selection and gold back from the preferences, so tests check what was
 * saved and not only what is displayed.
 */
#pragma once
#include <string>
#include <vector>

#include "game/core/GameConfiguration.h"
#include "game/core/MenuRecords.h"
#include "game/store/CampanionStore.h"
#include "game/store/ItemCampanion.h"
#include "game/store/WeaponItem.h"
#include "game/store/WeaponStore.h"
#include "tests/game/ui/UiTestSupport.h"

namespace game::test {

// A button with its label on its first child, as the stores expect.
inline rv::Button& LabelledButton(rv::SceneObject& parent, const std::string& name, glm::vec2 at) {
    rv::WidgetRect& rect = rv::CreateWidget(parent, name, {160.0f, 60.0f});
    rect.anchoredPosition = at;
    rect.Object().Add<rv::Image>();
    auto& button = rect.Object().Add<rv::Button>();
    rv::CreateWidget(rect.Object(), "Label", {160.0f, 60.0f}).Object().Add<rv::Text>();
    return button;
}

inline std::string LabelOf(const rv::Ref<rv::Button>& b) {
    rv::Text* t = ButtonLabel(b.Get());
    return t ? t->text : "<none>";
}

// Damage is the same 0.5 for each weapon made here, and the stat bar test relies on it as the
// value the bar settles at.
inline Weapon MakeWeapon(const std::string& name, WeaponType type, int index, bool purchaseable, int price,
                         PurchaseType kind = PurchaseType::Gold) {
    Weapon w;
    w.weaponName = name;
    w.type = type;
    w.weaponIndex = index;
    w.isWeaponPurchaseable = purchaseable;
    w.purchasingAttributes = {kind, price};
    w.weaponDamage = 0.5f;
    return w;
}

// A menu with the two store screens, and a store of each kind on them, built
// in the next frame from the tables given.
struct StoreWorld : UiWorld {
    Menu menu;
    WeaponStore* weapons = nullptr;
    CampanionStore* companions = nullptr;
    // Filled in table order, so weaponModels[i] is the model of row i.
    std::vector<rv::SceneObject*> weaponModels;
    // Both stores add to this one counter through their refreshGoldLabel callbacks.
    int goldRefreshes = 0;

    StoreWorld() {
        // Carried values are static and would leak from one test into the next, so they are
        // cleared here and again in the destructor.
        GameConfiguration::ClearCarriedValues();
        menu = BuildMenu(
            world, {UIScreenType::MainMenu, UIScreenType::WeaponSelection, UIScreenType::CampanionSelection,
                    UIScreenType::Loading, UIScreenType::OpenentSelection});
    }
    ~StoreWorld() { GameConfiguration::ClearCarriedValues(); }

    // Takes the table by value because the loop below writes a model into each row. The screen,
    // widgets and callbacks are all set before the batch closes and the first frame runs.
    void BuildWeaponStore(std::vector<Weapon> table) {
        world.BeginBatch();
        rv::SceneObject& screen = menu.Screen(UIScreenType::WeaponSelection)->Object();
        rv::SceneObject& object = rv::CreateWidget(screen, "WeaponStore", {1280.0f, 720.0f}).Object();
        auto& shop = object.Add<WeaponStore>();
        shop.screen.Reset(menu.Screen(UIScreenType::WeaponSelection));
        shop.pnl_WeaponShowCase.Reset(&rv::CreateWidget(object, "pnl_WeaponShowCase").Object());
        for (int i = 0; i < 4; ++i)
            shop.weaponTypeHighlighters.emplace_back(
                &rv::CreateWidget(object, "Type" + std::to_string(i)).Object());
        shop.txt_WeaponName.Reset(&rv::CreateWidget(object, "txt_WeaponName").Object().Add<rv::Text>());
        shop.txt_Weapontype.Reset(&rv::CreateWidget(object, "txt_Weapontype").Object().Add<rv::Text>());
        shop.img_WeaponDamage.Reset(&rv::CreateWidget(object, "img_WeaponDamage").Object().Add<rv::Image>());
        shop.btn_SelectWeapon.Reset(&LabelledButton(object, "btn_SelectWeapon", {300.0f, -250.0f}));
        shop.btn_Buy.Reset(&LabelledButton(object, "btn_Buy", {500.0f, -250.0f}));
        for (Weapon& w : table) {
            rv::SceneObject& model = world.CreateObject("Model_" + w.weaponName);
            w.weaponObj.Reset(&model);
            weaponModels.push_back(&model);
        }
        // The lambda copies the table, so it has to be made after the loop. Made earlier, it would
        // hand out weapons without their models.
        shop.takeGameWeapons = [table] { return table; };
        shop.refreshGoldLabel = [this] { ++goldRefreshes; };
        // A template is a name and a function that dresses an empty object. The function sets each
        // reference of the tile, so a new reference in WeaponItem needs a line here too.
        shop.itemWeapon = {
            "Tile", [](rv::SceneObject& root) {
                root.Add<rv::WidgetRect>().sizeOffset = {100.0f, 50.0f};
                root.Add<rv::Image>();
                auto& tile = root.Add<WeaponItem>();
                tile.btn_weapon.Reset(&root.Add<rv::Button>());
                tile.img_Weapon.Reset(&rv::CreateWidget(root, "img_Weapon").Object().Add<rv::Image>());
                tile.selected.Reset(&root.CreateChild("selected"));
                tile.locked.Reset(&root.CreateChild("locked"));
            }};
        world.EndBatch();
        weapons = &shop;
        // The store builds its tiles in this frame. Preferences meant to affect the build must be
        // written before it.
        StepFrames(1);
    }

    // Looks a tile up by its object's name, which is the weapon's name. Needs BuildWeaponStore
    // first, and gives null for an unknown name.
    WeaponItem* Tile(const std::string& name) {
        for (rv::Ref<WeaponItem>& t : weapons->ref_Weapons)
            if (t->Object().name == name) return t.Get();
        return nullptr;
    }

    void BuildCompanionStore(std::vector<Campanion> table, bool resetTransform = true) {
        world.BeginBatch();
        rv::SceneObject& screen = menu.Screen(UIScreenType::CampanionSelection)->Object();
        rv::SceneObject& object = rv::CreateWidget(screen, "CampanionStore", {1280.0f, 720.0f}).Object();
        auto& shop = object.Add<CampanionStore>();
        shop.resetTransform = resetTransform;
        shop.screen.Reset(menu.Screen(UIScreenType::CampanionSelection));
        shop.pnl_CampanionShowCase.Reset(&rv::CreateWidget(object, "pnl_CampanionShowCase").Object());
        shop.txt_CampanionName.Reset(&rv::CreateWidget(object, "txt_CampanionName").Object().Add<rv::Text>());
        shop.btn_Equip.Reset(&LabelledButton(object, "btn_Equip", {300.0f, -250.0f}));
        shop.btn_Buy.Reset(&LabelledButton(object, "btn_Buy", {500.0f, -250.0f}));
        for (Campanion& c : table) {
            rv::SceneObject& model = world.CreateObject("Soldier_" + c.name);
            // Spreads the models by index, so that each has its own rest position: index 3 stands
            // at (3, 0, -3).
            model.localPosition = {static_cast<float>(c.index), 0.0f, -3.0f};
            c.model.Reset(&model);
        }
        // Assigned after the loop so that the rows carry their models. This store gets the table
        // itself, where the weapon store gets a function that returns it.
        shop.campanions = table;
        shop.refreshGoldLabel = [this] { ++goldRefreshes; };
        shop.itemCampanion = {"Tile", [](rv::SceneObject& root) {
                                  root.Add<rv::WidgetRect>().sizeOffset = {100.0f, 50.0f};
                                  auto& tile = root.Add<ItemCampanion>();
                                  tile.btn_Campanion.Reset(&root.Add<rv::Button>());
                                  tile.txt_Campanion.Reset(&root.Add<rv::Text>());
                                  tile.selected.Reset(&root.CreateChild("selected"));
                                  tile.locked.Reset(&root.CreateChild("locked"));
                              }};
        world.EndBatch();
        companions = &shop;
        StepFrames(1);
    }

    std::string PopupTitle() const { return menu.popup->title ? menu.popup->title->text : ""; }
};

inline int Gold() {
    return GameConfiguration::GetGameIntegerGameValue(GameConfiguration::gameGoldKey);
}
// Owned items are stored under their own name with the value 1, while the selection keys hold an
// index. The same reader serves both.
inline int KeyOf(const std::string& key) {
    return GameConfiguration::GetGameIntegerGameValue(key);
}

}  // namespace game::test
