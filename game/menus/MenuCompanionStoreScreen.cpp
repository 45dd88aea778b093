/*
 * Builds the companion store out of two halves: a 3D stage with one hidden soldier per companion,
 * and the widgets that show details, buying and choice. The builder creates the parts and hands
 * them to CampanionStore, which receives the list, models, labels, bars, buttons and tile template
 * through its fields. CompanionTile lays out one shelf tile and LookOf derives a soldier's
 * appearance from the companion's index. The gold label belongs to the menu controller, so the
 * store gets a callback for refreshing it.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/HBoxLayout.h"
#include "engine/ui/Image.h"
#include "game/art/PictureNames.h"
#include "game/character/HumanoidModel.h"
#include "game/menus/ChoiceHighlight.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/Rotate.h"
#include "game/store/CampanionStore.h"
#include "game/store/ItemCampanion.h"
#include "game/ui/GoldBalance.h"
#include "game/ui/MenuScreens.h"
#include "game/ui/MenuStage.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;
namespace art = rv::art::pictures;

namespace {

// Keeps the stage in the left half of the screen, clear of the details panel anchored to the right
// edge.
constexpr glm::vec4 kStageViewport{0.03f, 0.16f, 0.46f, 0.62f};
constexpr glm::vec4 kStatColour{0.36f, 0.78f, 0.42f, 1.0f};

// Lays out a tile on the root it is given and wires each part into ItemCampanion. The name stays
// empty and the portrait has no picture here, as both depend on which companion the tile stands
// for.
void CompanionTile(rv::SceneObject& root) {
    root.Add<rv::WidgetRect>().sizeOffset = {220.0f, 112.0f};
    Frame(root, art::kPanel);
    auto& tile = root.Add<ItemCampanion>();
    tile.btn_Campanion = &root.Add<rv::Button>();
    // The lock's shade first, so the portrait and the name stay readable over it.
    rv::SceneObject& locked = Filling(root, "locked").Object();
    Paint(locked, {0.0f, 0.0f, 0.0f, 0.3f});
    tile.img_Campanion = &Paint(
        Widget(root, "img_Campanion", {0.0f, 0.5f}, {48.0f, 6.0f}, {72.0f, 72.0f}).Object(), palette::kWhite);
    // Room for the longest one-word name ("Commando") beside the portrait.
    tile.txt_Campanion =
        &Label(Widget(root, "txt_Campanion", {0.0f, 0.5f}, {154.0f, 0.0f}, {124.0f, 80.0f}).Object(), "", 19,
               rv::Align::Center, palette::kText, true);
    Paint(Widget(locked, "Lock", {1.0f, 1.0f}, {-22.0f, -22.0f}, {30.0f, 30.0f}).Object(), palette::kWhite,
          art::kLock);
    tile.locked = &locked;
    // The tile in view: marked around its edge, its picture and name as bright as ever.
    tile.selected = &ChoiceOutline(root, "selected");
}

// Each companion a soldier of its own kit, a little grander the dearer it is.
HumanoidLook LookOf(int index) {
    static const glm::vec4 kits[] = {{0.36f, 0.33f, 0.24f, 1.0f},
                                     {0.26f, 0.34f, 0.22f, 1.0f},
                                     {0.22f, 0.26f, 0.34f, 1.0f},
                                     {0.32f, 0.28f, 0.26f, 1.0f},
                                     {0.16f, 0.17f, 0.19f, 1.0f}};
    // Colours, hats and bulk repeat after five, while mask, armour and heavy gun depend on the
    // plain index. Index 3 gets the fourth colour, a boonie, a mask, a plate carrier, a rifle and
    // bulk 1.15. Index 5 returns to the first colour and the beret but keeps the mask and plate
    // carrier.
    HumanoidLook look;
    look.uniform = kits[static_cast<size_t>(index) % 5];
    look.vest = look.uniform * 0.7f;
    // The scaling above also took alpha down to 0.7, so it is set back to opaque.
    look.vest.a = 1.0f;
    look.mask = index >= 3;
    look.heavyGun = index == 4;
    // The hats and the colours each need exactly five entries to match the modulus; a shorter
    // table would be read past its end.
    static const Headgear hats[] = {Headgear::Beret, Headgear::Cap, Headgear::Helmet, Headgear::Boonie,
                                    Headgear::HeavyHelmet};
    look.headgear = hats[static_cast<size_t>(index) % 5];
    look.kit = index >= 2 ? BodyKit::PlateCarrier : BodyKit::ChestRig;
    // Has to follow the line above, which has already given index 4 a plate carrier.
    if (index == 4) look.kit = BodyKit::HeavyArmour;
    look.gun = index % 2 == 0 ? CarriedGun::Carbine : CarriedGun::Rifle;
    look.accent = {0.25f, 0.8f, 1.0f, 1.0f};
    look.bulk = 1.0f + 0.05f * static_cast<float>(index % 5);
    return look;
}

}  // namespace

UIScreen& BuildCompanionStoreScreen(MenuScene& scene) {
    UIScreen& screen = MenuScreen(scene.root, "CampanionSelectionScreen", UIScreenType::CampanionSelection);
    BuildGoldBalance(screen.Object());
    rv::SceneObject& object = screen.Object();
    ScreenTitle(object, "ALLIES");
    BackButton(screen);

    MenuStage stage = BuildMenuStage(scene.world, "CompanionStage", {20.0f, 40.0f, 0.0f}, {0.0f, 1.15f, 4.2f},
                                     {0.0f, 0.95f, 0.0f}, kStageViewport);
    ShowStageWithScreen(stage, screen);

    auto& store = object.Add<CampanionStore>();
    store.screen = &screen;
    store.resetTransform = true;
    store.campanions = scene.content.companions;
    // Walks the store's own list by reference, so that the model set at the end of each round
    // lands in the entries the store uses and not in the scene's content.
    for (Campanion& c : store.campanions) {
        // Two nodes are used because there are two rotations: the outer one spins through Rotate,
        // and the inner one holds the fixed half turn. On a single node one would overwrite the
        // other.
        rv::SceneObject& soldier = stage.turntable->CreateChild("Soldier_" + c.name);
        // The body inside faces the camera at the model's resting turn.
        rv::SceneObject& body = soldier.CreateChild("Body");
        body.localRotation = glm::quat(glm::radians(glm::vec3(0.0f, 180.0f, 0.0f)));
        BuildHumanoid(body, LookOf(c.index));
        // A whole turn in 18 s at 60 frames a second: front, sides and back.
        auto& turn = soldier.Add<Rotate>();
        turn._axis = RotateAxis::y;
        turn.speed = 0.33f;
        // The soldiers all stand at the same spot on the turntable, so they start hidden; showing
        // more than one would make them overlap.
        soldier.SetOn(false);
        c.model = &soldier;
    }
    // The callback keeps a Ref to the controller and looks it up on each call, so it does nothing
    // once the controller is gone.
    rv::Ref<MainMenuController> controller(&scene.controller);
    store.refreshGoldLabel = [controller] {
        if (MainMenuController* c = controller.Get()) c->InitCashAndCoins();
    };

    rv::SceneObject& panel =
        Widget(object, "pnl_CampanionDetails", {1.0f, 1.0f}, {-300.0f, -341.0f}, {560.0f, 438.0f}).Object();
    Frame(panel, art::kPanel);
    store.txt_CampanionName = &Headline(panel, "txt_CampanionName", "", 42, {0.5f, 1.0f}, {0.0f, -50.0f},
                                        {520.0f, 60.0f}, rv::Align::Center, palette::kText);
    // The four bars sit 46 units apart, from -130 to -268; a further bar at that step would come
    // at -314, closer to the buttons below.
    store.img_CampanionHealth = &StoreStatBar(panel, "img_CampanionHealth", "HEALTH", -130.0f, kStatColour);
    store.img_CampanionDamage = &StoreStatBar(panel, "img_CampanionDamage", "DAMAGE", -176.0f, kStatColour);
    store.img_CampanionFireRate =
        &StoreStatBar(panel, "img_CampanionFireRate", "FIRE RATE", -222.0f, kStatColour);
    store.img_CampanionAccuracy =
        &StoreStatBar(panel, "img_CampanionAccuracy", "ACCURACY", -268.0f, kStatColour);
    // The caption is left empty and a coin drawn at the left, leaving room for a price.
    rv::Button& buy =
        Button(panel, "btn_Buy", "", {0.5f, 0.0f}, {0.0f, 66.0f}, {330.0f, kThumb}, art::kButtonGreen);
    Paint(Widget(buy.Object(), "img_Coin", {0.0f, 0.5f}, {40.0f, 0.0f}, {44.0f, 44.0f}).Object(),
          palette::kWhite, art::kCoin);
    store.btn_Buy = &buy;
    // Has the same place and size as the buy button, so showing both at once would stack one on
    // the other.
    store.btn_Equip = &Button(panel, "btn_Equip", "EQUIP", {0.5f, 0.0f}, {0.0f, 66.0f}, {330.0f, kThumb});

    rv::SceneObject& shelf =
        Widget(object, "pnl_CampanionShowCase", {0.5f, 0.0f}, {0.0f, 84.0f}, {1240.0f, 136.0f}).Object();
    Frame(shelf, art::kPanel);
    // The shelf is 136 high and loses 12 at top and bottom, which leaves exactly the tile's 112.
    // Across, five tiles take 5 * 220 + 4 * 12 + 24 = 1172 of the 1240; a sixth would not fit.
    auto& row = shelf.Add<rv::HBoxLayout>();
    row.spacing = 12.0f;
    row.padding = {12.0f, 12.0f, 12.0f, 12.0f};
    row.childAlign = rv::Align::Center;
    store.pnl_CampanionShowCase = &shelf;
    // Pairs the template's name with the function that lays out a tile. The shelf itself is left
    // empty here.
    store.itemCampanion = {"ItemCampanion", CompanionTile};
    return screen;
}

}  // namespace game
