#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/render/MeshInstance.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/HBoxLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetFactory.h"
#include "game/art/PictureNames.h"
#include "game/character/GunModels.h"
#include "game/combat/WeaponStats.h"
#include "game/menus/ChoiceHighlight.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/Rotator.h"
#include "game/store/WeaponItem.h"
#include "game/store/WeaponStore.h"
#include "game/ui/GoldBalance.h"
#include "game/ui/MenuScreens.h"
#include "game/ui/MenuStage.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;
namespace art = rv::art::pictures;

namespace {

// The stage's viewport on the screen: the left half below the title.
constexpr glm::vec4 kStageViewport{0.03f, 0.17f, 0.5f, 0.6f};

void WeaponTile(rv::SceneObject& root) {
    auto& rect = root.Add<rv::WidgetRect>();
    rect.sizeOffset = {200.0f, 112.0f};
    Frame(root, art::kPanel);
    auto& tile = root.Add<WeaponItem>();
    tile.btn_weapon = &root.Add<rv::Button>();
    // The lock's shade first, so the picture and the name stay readable over it.
    rv::SceneObject& locked = Filling(root, "locked").Object();
    Paint(locked, {0.0f, 0.0f, 0.0f, 0.3f});
    rv::SceneObject& picture =
        Widget(root, "img_Weapon", {0.5f, 0.5f}, {0.0f, 12.0f}, {180.0f, 68.0f}).Object();
    rv::Image& image = Paint(picture, palette::kWhite);
    image.keepAspect = true;
    tile.img_Weapon = &image;
    rv::Text& name = Label(Widget(picture, "Name", {0.5f, 0.0f}, {0.0f, -20.0f}, {190.0f, 28.0f}).Object(),
                           "", 20, rv::Align::Center, palette::kText, true);
    name.wrap = false;
    Paint(Widget(locked, "Lock", {1.0f, 1.0f}, {-22.0f, -22.0f}, {30.0f, 30.0f}).Object(), palette::kWhite,
          art::kLock);
    tile.locked = &locked;
    // The tile in view: marked around its edge, its picture and name as bright as ever.
    tile.selected = &ChoiceOutline(root, "selected");
}

// Grows `box` (in `space`'s coordinates) by every shape switched on under `o`.
void GrowBounds(const rv::SceneObject& o, const glm::mat4& space, glm::vec3& low, glm::vec3& high) {
    if (!o.IsOn()) return;
    for (const auto& component : o.Components()) {
        const auto* shape = dynamic_cast<const rv::MeshInstance*>(component.get());
        if (!shape) continue;
        const glm::mat4 m = space * glm::scale(glm::translate(o.WorldMatrix(), shape->offset), shape->size);
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 unit((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                 (corner & 4) ? 0.5f : -0.5f);
            const glm::vec3 p(m * glm::vec4(unit, 1.0f));
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) GrowBounds(*o.Child(i), space, low, high);
}

// The store's own turning models: each first-person weapon without the
// arms that hold it in a mission, its middle over the turntable's axis so
// that it sways in place whatever its length.
void BuildWeaponModels(MenuStage& stage, std::vector<Weapon>& weapons) {
    for (Weapon& weapon : weapons) {
        rv::SceneObject& holder = stage.turntable->CreateChild("Model_" + weapon.WeaponName());
        holder.localScale = glm::vec3(1.6f);
        // Side on to the camera, the muzzle to the right.
        holder.localRotation = glm::quat(glm::radians(glm::vec3(0.0f, -90.0f, 0.0f)));
        GunModelParts parts = BuildGunModel(holder, StatsFor(weapon.weaponKey).look);
        if (rv::SceneObject* model = parts.model.Get()) {
            model->localPosition = -glm::vec3(0.0f, 0.0f, -0.2f);
            for (size_t i = 0; i < model->ChildCount(); ++i) {
                rv::SceneObject* part = model->Child(i);
                if (part->name == "RightArm" || part->name == "LeftArm") part->SetOn(false);
            }
        }
        if (rv::SceneObject* flash = parts.flash.Get()) flash->SetOn(false);
        if (rv::SceneObject* model = parts.model.Get()) {
            glm::vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
            GrowBounds(*model, glm::inverse(holder.WorldMatrix()), low, high);
            if (low.x <= high.x) {
                const glm::vec3 middle = (low + high) * 0.5f;
                model->localPosition -= glm::vec3(middle.x, 0.0f, middle.z);
            }
        }
        holder.SetOn(false);
        weapon.weaponObj = &holder;
    }
}

}  // namespace

UIScreen& BuildWeaponStoreScreen(MenuScene& scene) {
    UIScreen& screen = MenuScreen(scene.root, "WeaponSelectionScreen", UIScreenType::WeaponSelection);
    BuildGoldBalance(screen.Object());
    rv::SceneObject& object = screen.Object();
    ScreenTitle(object, "WEAPONS");
    BackButton(screen);

    // The stage behind the left half of the screen.
    MenuStage stage = BuildMenuStage(scene.world, "WeaponStage", {0.0f, 40.0f, 0.0f}, {0.0f, 0.55f, 2.0f},
                                     {0.0f, 0.3f, 0.0f}, kStageViewport);
    stage.turntable->localPosition = {0.0f, 0.3f, 0.0f};
    // A gun reads best side on: it sways 50 degrees either way of that, a
    // swing every 8 s at 60 frames a second, rather than turning end on.
    auto& sway = stage.turntable->Add<Rotator>();
    sway.curve = [](float t) { return std::cos(t * 0.785398f); };
    sway.speed = 0.65f;
    ShowStageWithScreen(stage, screen);
    std::vector<Weapon> weapons = scene.controller.gameWeapons;
    BuildWeaponModels(stage, weapons);
    scene.controller.gameWeapons = weapons;  // the models ride with the table

    auto& store = object.Add<WeaponStore>();
    store.screen = &screen;
    rv::Ref<MainMenuController> controller(&scene.controller);
    store.takeGameWeapons = [controller] {
        MainMenuController* c = controller.Get();
        return c ? c->GetGameWeapons() : std::vector<Weapon>{};
    };
    store.refreshGoldLabel = [controller] {
        if (MainMenuController* c = controller.Get()) c->InitCashAndCoins();
    };

    // The four type tabs over the stage; the highlighter sits behind the word.
    const char* types[] = {"PISTOL", "ASSAULT", "SNIPER", "HEAVY"};
    for (int i = 0; i < 4; ++i) {
        rv::SceneObject& tab = Widget(object, std::string("Type_") + types[i], {0.0f, 1.0f},
                                      {95.0f + 165.0f * i, -150.0f}, {150.0f, 52.0f})
                                   .Object();
        Frame(tab, art::kPanel);
        rv::SceneObject& lit = Filling(tab, "Highlighter").Object();
        Frame(lit, art::kButtonGold);
        lit.SetOn(false);
        Label(Filling(tab, "Word").Object(), types[i], 22, rv::Align::Center, palette::kText, true);
        store.weaponTypeHighlighters.emplace_back(&lit);
    }

    // The detail panel on the right, between the top bar and the shelf.
    rv::SceneObject& panel =
        Widget(object, "pnl_WeaponDetails", {1.0f, 1.0f}, {-300.0f, -341.0f}, {560.0f, 438.0f}).Object();
    Frame(panel, art::kPanel);
    store.txt_WeaponName = &Headline(panel, "txt_WeaponName", "", 42, {0.5f, 1.0f}, {0.0f, -46.0f},
                                     {520.0f, 60.0f}, rv::Align::Center, palette::kText);
    store.txt_Weapontype =
        &Label(Widget(panel, "txt_Weapontype", {0.5f, 1.0f}, {0.0f, -92.0f}, {520.0f, 32.0f}).Object(), "",
               24, rv::Align::Center, palette::kAccent, true);
    store.img_WeaponDamage = &StoreStatBar(panel, "img_WeaponDamage", "DAMAGE", -146.0f, palette::kAccent);
    store.img_WeaponClip = &StoreStatBar(panel, "img_WeaponClip", "CLIP", -190.0f, palette::kAccent);
    store.img_WeaponRange = &StoreStatBar(panel, "img_WeaponRange", "RANGE", -234.0f, palette::kAccent);
    store.img_WeaponAccuracy =
        &StoreStatBar(panel, "img_WeaponAccuracy", "ACCURACY", -278.0f, palette::kAccent);
    rv::Button& buy =
        Button(panel, "btn_Buy", "", {0.5f, 0.0f}, {0.0f, 66.0f}, {330.0f, kThumb}, art::kButtonGreen);
    Paint(Widget(buy.Object(), "img_Coin", {0.0f, 0.5f}, {40.0f, 0.0f}, {44.0f, 44.0f}).Object(),
          palette::kWhite, art::kCoin);
    store.btn_Buy = &buy;
    store.btn_SelectWeapon =
        &Button(panel, "btn_SelectWeapon", "EQUIP", {0.5f, 0.0f}, {0.0f, 66.0f}, {330.0f, kThumb});

    // The showcase along the bottom, edge to edge, one tile per weapon,
    // scrolled sideways.
    rv::WidgetRect& shelfRect = Widget(object, "pnl_Shelf", {0.5f, 0.0f}, {0.0f, 84.0f}, {-40.0f, 136.0f});
    shelfRect.anchorBottomLeft.x = 0.0f;
    shelfRect.anchorTopRight.x = 1.0f;
    rv::SceneObject& shelf = shelfRect.Object();
    Frame(shelf, art::kPanel);
    rv::ScrollViewParts view = rv::CreateScrollView(shelf, "scrl_Weapons", {-20.0f, 124.0f});
    rv::WidgetRect& strip = *view.scroll->Object().Get<rv::WidgetRect>();
    strip.anchorBottomLeft.x = 0.0f;
    strip.anchorTopRight.x = 1.0f;
    view.scroll->horizontal = true;
    view.scroll->vertical = false;
    rv::WidgetRect& content = *view.content;
    content.anchorBottomLeft = {0.0f, 0.0f};
    content.anchorTopRight = {0.0f, 1.0f};
    content.placementPoint = {0.0f, 0.5f};
    content.sizeOffset = {0.0f, 0.0f};
    auto& row = content.Object().Add<rv::HBoxLayout>();
    row.spacing = 10.0f;
    row.padding = {8.0f, 8.0f, 6.0f, 6.0f};
    row.childAlign = rv::Align::Left;
    content.Object().Add<rv::FitToContent>().horizontalFit = rv::FitMode::PreferredSize;
    store.pnl_WeaponShowCase = &content.Object();
    store.itemWeapon = {"WeaponItem", WeaponTile};
    return screen;
}

}  // namespace game
