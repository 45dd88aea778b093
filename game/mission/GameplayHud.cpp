#include "game/mission/GameplayHud.h"

#include "engine/input/TouchControlSet.h"
#include "engine/runtime/LaunchSettings.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/SafeArea.h"
#include "game/controls/ControlsEditor.h"
#include "game/controls/TouchLayoutStore.h"
#include "game/core/GameContent.h"
#include "game/hud/AmmoHud.h"
#include "game/hud/ScopeReadout.h"
#include "game/hud/ShooterHud.h"
#include "game/mission/FloatingCombatText.h"
#include "game/mission/GamePlayController.h"
#include "game/mission/GameplayResult.h"
#include "game/mission/MissionComplete.h"
#include "game/mission/MissionInput.h"
#include "game/mission/PauseKeyList.h"
#include "game/mission/PulseAnimation.h"
#include "game/ui/FadeOverlayTemplate.h"
#include "game/ui/LoadingView.h"
#include "game/ui/UILoading.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;

namespace {

// A thumb's button is 106 units on its smaller side: 9 mm on a 6-inch phone
// of any shape, down to 20:9 (104 units there).
constexpr float kThumb = 106.0f;
constexpr glm::vec2 kPauseButton{320.0f, kThumb};
constexpr float kPauseStep = kThumb + 12.0f;
constexpr glm::vec2 kPausePanel{420.0f, 600.0f};
constexpr glm::vec4 kHealth{0.30f, 0.85f, 0.35f, 1.0f};
constexpr glm::vec4 kDanger{0.93f, 0.27f, 0.22f, 1.0f};
constexpr glm::vec4 kTextRim{0.02f, 0.03f, 0.05f, 0.9f};

rv::SceneObject& Overlay(rv::SceneObject& canvas, const std::string& name, const glm::vec4& shade) {
    rv::SceneObject& o = Filling(canvas, name).Object();
    if (shade.a > 0.0f) Paint(o, shade);
    o.SetOn(false);
    return o;
}

rv::Text& Title(rv::SceneObject& parent, const std::string& text, glm::vec2 position, int size,
                const glm::vec4& colour = palette::kAccent) {
    return Label(Widget(parent, "Title", kCentre, position, {900.0f, size * 1.4f}).Object(), text, size,
                 rv::Align::Center, colour, true);
}

// The pause panel's column of buttons, from the top, under its title.
rv::Button& PauseButton(rv::SceneObject& panel, const std::string& name, const std::string& caption,
                        int place, const char* face = pictures::kButtonGrey) {
    const glm::vec2 at{0.0f, kPausePanel.y * 0.5f - 150.0f - kPauseStep * static_cast<float>(place)};
    rv::Button& button = Button(panel, name, caption, kCentre, at, kPauseButton, face);
    if (rv::SceneObject* text = button.Object().FindChild("Text")) {
        rv::Text& label = *text->Get<rv::Text>();
        label.fontSize = 38;
        label.wrap = false;
        // Room at the face's rounded ends, which a larger text size would reach.
        text->Get<rv::WidgetRect>()->Stretch(20.0f, 20.0f, 6.0f, 6.0f);
    }
    return button;
}

// What the keys or the pad's buttons do, beside the pause screen's buttons.
void BuildPauseKeyList(rv::SceneObject& paused) {
    constexpr glm::vec2 kListSize{360.0f, 480.0f};
    constexpr int kFont = 19;
    auto& list = paused.CreateChild("PauseKeyList").Add<PauseKeyList>();
    rv::SceneObject& panel =
        Widget(paused, "pnl_Keys", kRight, {-40.0f - kListSize.x * 0.5f, -20.0f}, kListSize).Object();
    Frame(panel, pictures::kPanel);
    list.panel.Reset(&panel);
    list.heading.Reset(
        &Label(Widget(panel, "txt_KeysHeading", kTop, {0.0f, -30.0f}, {320.0f, 36.0f}).Object(), "", 26,
               rv::Align::Center, palette::kAccent, true));
    const glm::vec2 column{165.0f, kListSize.y - 80.0f};
    list.actions.Reset(&Label(Widget(panel, "txt_KeysActions", kCentre, {-80.0f, -25.0f}, column).Object(),
                              "", kFont, rv::Align::TopLeft, palette::kMuted));
    list.presses.Reset(&Label(Widget(panel, "txt_KeysPresses", kCentre, {80.0f, -25.0f}, column).Object(), "",
                              kFont, rv::Align::TopRight, palette::kText, true));
    for (rv::Text* t : {list.actions.Get(), list.presses.Get()}) t->wrap = false;
}

// A round aid button with an icon and, optionally, a count under it.
rv::Button& AidButton(rv::SceneObject& parent, const std::string& name, const std::string& icon,
                      glm::vec2 position) {
    rv::SceneObject& o = Widget(parent, name, kTopRight, position, {kThumb, kThumb}).Object();
    Paint(o, palette::kWhite, icon);
    return o.Add<rv::Button>();
}

void BuildStatus(rv::SceneObject& hud, MissionWiring& w) {
    // Over the ammunition panel, in the top strip the rig's controls leave free.
    rv::SceneObject& health = Widget(hud, "Health", kTopLeft, {180.0f, -36.0f}, {320.0f, 50.0f}).Object();
    Frame(health, pictures::kPanel);
    rv::SceneObject& heart =
        Widget(health, "img_HealthIcon", {0.0f, 0.5f}, {32.0f, 0.0f}, {38.0f, 38.0f}).Object();
    rv::Image& heartFill = Paint(heart, kDanger, "spr_Heart");
    heartFill.type = rv::ImageType::Fill;
    heartFill.fillStyle = rv::FillStyle::Vertical;
    rv::SceneObject& groove =
        Widget(health, "HealthBar", {0.0f, 0.5f}, {148.0f, 0.0f}, {170.0f, 18.0f}).Object();
    Frame(groove, pictures::kBarBack);
    rv::Image& bar = Paint(Filling(groove, "img_HealthBar", 2.0f).Object(), kHealth, pictures::kBarFill);
    bar.type = rv::ImageType::Fill;
    rv::Text& percent =
        Label(Widget(health, "txt_healthPercentage", {1.0f, 0.5f}, {-44.0f, 0.0f}, {84.0f, 40.0f}).Object(),
              "100 %", 20, rv::Align::Center, palette::kText, true);
    percent.wrap = false;
    w.img_HealthIcon.Reset(&heartFill);
    w.img_HealthBar.Reset(&bar);
    w.txt_healthPercentage.Reset(&percent);

    rv::SceneObject& counter = Widget(hud, "Counter", kTop, {0.0f, -42.0f}, {220.0f, 58.0f}).Object();
    Frame(counter, pictures::kPanel);
    rv::Image& icon =
        Paint(Widget(counter, "img_EnemiesIcon", {0.0f, 0.5f}, {36.0f, 0.0f}, {42.0f, 42.0f}).Object(),
              palette::kWhite, w.spr_Skull);
    rv::Text& kills =
        Label(Widget(counter, "txt_TotalEnemies", {0.0f, 0.5f}, {130.0f, 0.0f}, {140.0f, 44.0f}).Object(), "",
              30, rv::Align::Center, palette::kText, true);
    rv::Text& level = Label(Widget(hud, "txt_levelIndex", kTop, {0.0f, -92.0f}, {220.0f, 30.0f}).Object(), "",
                            22, rv::Align::Center, palette::kText, true);
    w.img_EnemiesIcon.Reset(&icon);
    w.txt_TotalEnemies.Reset(&kills);
    w.txt_levelIndex.Reset(&level);
}

// Status on the left (health, ammunition, grenades), what takes a press on
// the right: a row from the screen's corner inwards, clear of the kill counter
// at 16:9 and 4:3, whose 1280 units are the narrowest, and above the strip
// where the rig's controls stop.
void BuildAids(rv::SceneObject& hud, GamePlayController& c) {
    MissionWiring& w = c.Wiring();
    constexpr float kRowY = -58.0f;
    constexpr float kStep = kThumb + 8.0f;
    const auto at = [&](int place) { return glm::vec2(-61.0f - kStep * static_cast<float>(place), kRowY); };

    rv::Button& pause = AidButton(hud, "btn_Pause", "spr_Pause", at(0));
    pause.clicked.Connect([&c] { c.OnPause(); });

    rv::Button& autoShoot = AidButton(hud, "btn_AutoShoot", w.spr_AutoShootOFF, at(1));
    w.btn_AutoShoot.Reset(&autoShoot);

    rv::Button& kit = AidButton(hud, "btn_MedicalKit", "spr_MedKit", at(2));
    kit.Object().Add<PulseAnimation>().SetEnabled(false);
    rv::Text& kits =
        Label(Widget(kit.Object(), "txt_MediKit", {1.0f, 0.0f}, {-6.0f, 8.0f}, {40.0f, 30.0f}).Object(), "0",
              22, rv::Align::Center, palette::kText, true);
    w.btn_MedicalKit.Reset(&kit);
    w.txt_MediKit.Reset(&kits);

    rv::Button& power = AidButton(hud, "btnSuperPower", "spr_Star", at(3));
    power.Object().SetOn(false);  // offered when the mission arms it
    rv::Image& fill =
        Paint(Filling(power.Object(), "img_superPowerFill").Object(), {0.0f, 0.0f, 0.0f, 0.55f});
    fill.type = rv::ImageType::Fill;
    fill.fillStyle = rv::FillStyle::Radial;
    fill.takesPointer = false;
    fill.Object().SetOn(false);
    w.btnSuperPower.Reset(&power);
    w.img_superPowerFill.Reset(&fill);

    // Beside the health bar: a count to read, not a button.
    rv::SceneObject& grenades = Widget(hud, "Grenades", kTopLeft, {384.0f, -38.0f}, {60.0f, 60.0f}).Object();
    Paint(grenades, palette::kWhite, "spr_Grenade");
    rv::Text& count =
        Label(Widget(grenades, "txt_Grenades", {1.0f, 0.0f}, {-2.0f, 8.0f}, {40.0f, 30.0f}).Object(), "0", 22,
              rv::Align::Center, palette::kText, true);
    w.txt_Grenades.Reset(&count);
}

// The crosshair and hit marker are the player rig's; the scene adds its
// crosshair to the objects the scope hides.
void BuildCentre(rv::SceneObject& hud, MissionWiring& w) {
    // Right under the briefing, over the kill confirmation above the crosshair;
    // a box no taller than the text, so a larger text size does not grow it
    // into the zoom button.
    rv::SceneObject& headShot = Widget(hud, "headShot", kTop, {0.0f, -224.0f}, {300.0f, 44.0f}).Object();
    Label(headShot, "HEADSHOT!", 34, rv::Align::Center, kDanger, true);
    headShot.SetOn(false);
    w.headShot.Reset(&headShot);

    // Under the kill counter, clear of the touch controls below: a briefing
    // never lies over the stick or the buttons.
    rv::SceneObject& message = Widget(hud, "pnl_Message", kTop, {0.0f, -160.0f}, {560.0f, 86.0f}).Object();
    Frame(message, pictures::kPanel);
    rv::Text& text = Label(Filling(message, "txt_LevelMessage", 14.0f).Object(), "", 22, rv::Align::Center);
    message.SetOn(false);
    w.pnl_Message.Reset(&message);
    w.txt_LevelMessage.Reset(&text);
}

void BuildScope(rv::SceneObject& canvas, MissionWiring& w) {
    rv::SceneObject& scope = Overlay(canvas, "scrnScope", {0.0f, 0.0f, 0.0f, 0.0f});
    // The lens keeps its shape on any screen; black bands fill the sides.
    constexpr float kLens = 720.0f;
    rv::SceneObject& lens = Widget(scope, "Lens", kCentre, {0.0f, 0.0f}, {kLens, kLens}).Object();
    Paint(lens, palette::kWhite, "spr_Scope").takesPointer = false;
    // The rest of the HUD hides while scoped (GameplayHudParts); the health
    // and the rounds stay, small, in the lens's dark corners.
    BuildScopeReadout(scope, kLens);
    for (int side = 0; side < 2; ++side) {
        rv::SceneObject& o = scope.CreateChild(side == 0 ? "Left" : "Right");
        auto& band = o.Add<rv::WidgetRect>();
        band.anchorBottomLeft = {side == 0 ? 0.0f : 0.5f, 0.0f};
        band.anchorTopRight = {side == 0 ? 0.5f : 1.0f, 1.0f};
        band.placementPoint = {side == 0 ? 0.0f : 1.0f, 0.5f};
        band.anchoredPosition = {0.0f, 0.0f};
        band.sizeOffset = {-360.0f, 0.0f};
        Paint(o, {0.0f, 0.0f, 0.0f, 1.0f}).takesPointer = false;
    }
    // And above and below it, on screens squarer than the lens is wide.
    for (int side = 0; side < 2; ++side) {
        rv::SceneObject& o = scope.CreateChild(side == 0 ? "Below" : "Above");
        auto& band = o.Add<rv::WidgetRect>();
        band.anchorBottomLeft = {0.0f, side == 0 ? 0.0f : 0.5f};
        band.anchorTopRight = {1.0f, side == 0 ? 0.5f : 1.0f};
        band.placementPoint = {0.5f, side == 0 ? 0.0f : 1.0f};
        band.anchoredPosition = {0.0f, 0.0f};
        band.sizeOffset = {0.0f, -360.0f};
        Paint(o, {0.0f, 0.0f, 0.0f, 1.0f}).takesPointer = false;
    }
    w.scrnScope.Reset(&scope);
}

void BuildBanners(rv::SceneObject& canvas, GamePlayController& c) {
    MissionWiring& w = c.Wiring();
    rv::SceneObject& victory = Overlay(canvas, "scrnVictory", {0.0f, 0.0f, 0.0f, 0.35f});
    Title(victory, "MISSION COMPLETE", {0.0f, 40.0f}, 72);
    w.scrnVictory.Reset(&victory);

    rv::SceneObject& gameOver = Overlay(canvas, "scrnGameOver", {0.2f, 0.0f, 0.0f, 0.5f});
    Title(gameOver, "MISSION FAILED", {0.0f, 40.0f}, 72, kDanger);
    w.scrnGameOver.Reset(&gameOver);

    rv::SceneObject& paused = Overlay(canvas, "scrnPaused", palette::kShade);
    // On a panel of its own: the HUD's briefing and counter show through the
    // shade and would run into the title.
    rv::SceneObject& panel = Widget(paused, "pnl_Pause", kCentre, {0.0f, -10.0f}, kPausePanel).Object();
    Frame(panel, pictures::kPanel);
    Label(Widget(panel, "Title", kTop, {0.0f, -52.0f}, {kPausePanel.x - 40.0f, 78.0f}).Object(), "PAUSED", 56,
          rv::Align::Center, palette::kAccent, true);
    PauseButton(panel, "btn_Resume", "RESUME", 0, pictures::kButton).clicked.Connect([&c] { c.OnResume(); });
    PauseButton(panel, "btn_Replay", "RESTART", 1).clicked.Connect([&c] { c.OnReplay(); });
    PauseButton(panel, "btn_Home", "MAIN MENU", 2).clicked.Connect([&c] { c.OnHome(); });
    w.scrnPaused.Reset(&paused);
    BuildPauseKeyList(paused);
}

// The controls editor, opened from the pause screen in place of it; the
// game stays paused under it and the pause screen comes back when it closes.
rv::SceneObject* BuildControlsScreen(rv::World& world, GamePlayController& c,
                                     const rv::TouchControlSet& touch) {
    rv::SceneObject* paused = c.Wiring().scrnPaused.Get();
    if (!paused) return nullptr;
    ControlsEditor& editor = BuildControlsEditor(world, touch, 30);
    if (touch.pause) editor.unusedControls.push_back(touch.pause->Object().name);
    rv::Ref<rv::SceneObject> pausedRef(paused);
    rv::SceneObject* panel = paused->FindChild("pnl_Pause");
    rv::Button& open = PauseButton(panel ? *panel : *paused, "btn_Controls", "CONTROLS", 3);
    open.clicked.Connect([&editor, pausedRef] {
        editor.Open();
        if (rv::SceneObject* p = pausedRef.Get()) p->SetOn(false);
    });
    // "--set controls=open" (or "=options", on its page of choices): straight
    // into the editor once the mission is under way, to try a layout or take
    // its picture.
    if (const std::string wanted = rv::LaunchSettings::Read(world, "controls");
        wanted == "open" || wanted == "options") {
        rv::Ref<rv::Button> button(&open);
        editor.RegisterCall("OpenControls", [&c, &editor, button, wanted] {
            c.OnPause();
            if (rv::Button* b = button.Get()) b->Click();
            if (wanted == "options") editor.ShowOptions(true);
        });
        // After the mission's opening fade, which a pause would hold half done.
        editor.CallLater("OpenControls", 2.5f);
    }
    editor.closed.Connect([pausedRef] {
        if (rv::SceneObject* p = pausedRef.Get()) p->SetOn(true);
    });
    return editor.screen.Get();
}

void BuildLoading(rv::SceneObject& canvas, MissionWiring& w) {
    // The menu's own loading screen, so that a player sees one.
    rv::SceneObject& loading = Overlay(canvas, "scrnLoading", {0.0f, 0.0f, 0.0f, 0.0f});
    BuildLoadingView(loading);
    w.scrnLoading.Reset(&loading);
}

void BuildWeaponScreen(rv::SceneObject& canvas, MissionWiring& w) {
    rv::SceneObject& screen = Overlay(canvas, "scrnWeapons", palette::kShade);
    rv::SceneObject& panel = Widget(screen, "Panel", kCentre, {0.0f, 0.0f}, {1080.0f, 560.0f}).Object();
    Frame(panel, pictures::kPanel);
    Title(panel, "LOOT BOX", {0.0f, 236.0f}, 44);
    rv::SceneObject& grid = Widget(panel, "pnl_Weapons", kCentre, {0.0f, -30.0f}, {1020.0f, 440.0f}).Object();
    auto& layout = grid.Add<rv::GridLayout>();
    layout.cellSize = {190.0f, 96.0f};
    layout.spacing = {10.0f, 10.0f};
    layout.shrinkToFit = true;  // every weapon of the content on the one screen
    w.scrnWeapons.Reset(&screen);
    w.pnl_Weapons.Reset(&grid);
}

}  // namespace

GameplayHudParts BuildGameplayHud(rv::World& world, GamePlayController& c, const GameContent& content) {
    GameplayHudParts parts;
    c.Wiring().spr_Skull = "spr_Skull";
    c.Wiring().spr_Box = "spr_Box";
    c.Wiring().spr_AutoShootOn = "spr_AutoShootOn";
    c.Wiring().spr_AutoShootOFF = "spr_AutoShootOFF";

    rv::SceneObject& hudCanvas = Canvas(world, "HUD", 5);
    rv::SceneObject& hud = Filling(hudCanvas, "Play").Object();
    hud.Add<rv::SafeArea>();  // out of a notch and rounded corners
    BuildStatus(hud, c.Wiring());
    BuildAids(hud, c);
    BuildCentre(hud, c.Wiring());
    // Every HUD text gets a dark rim, so sky and sand behind it never wash it out.
    for (rv::Text* text : hud.FindAll<rv::Text>()) text->outline = kTextRim;

    // Over the opening and respawn fades, so a pause or a result taken while
    // one is under way can be read.
    constexpr int kScreensSortOrder = 20;
    constexpr int kScopeSortOrder = 8;
    static_assert(kScreensSortOrder > kFadeOverlaySortOrder);
    rv::SceneObject& screens = Canvas(world, "MissionScreens", kScreensSortOrder);
    // The scope under the touch controls, so the fire and zoom buttons stay
    // in reach over it; over the HUD it hides.
    BuildScope(Canvas(world, "Scope", kScopeSortOrder), c.Wiring());
    BuildBanners(screens, c);
    BuildWeaponScreen(screens, c.Wiring());
    c.Wiring().scrnMissionComplete.Reset(&BuildMissionResult(screens, c, content.mission));
    BuildLoading(screens, c.Wiring());

    // The rig's on-screen controls: the move stick, the look pad and the
    // right thumb's buttons. The fire button gives way to auto-shoot.
    const ShooterHud shooter = BuildShooterHud(world, 6);
    constexpr int kTouchSortOrder = 10;
    static_assert(kScopeSortOrder > 6 && kScopeSortOrder < kTouchSortOrder);
    rv::TouchControlSet touch = rv::TouchControlSet::BuildOnCanvas(world, "TouchControls", kTouchSortOrder);
    touch_layout::ApplyStored(world, touch);
    if (touch.fire) c.Wiring().btnsFire.emplace_back(&touch.fire->Object());
    // The HUD's own pause button stands in for the rig's.
    if (touch.pause) touch.pause->Object().SetOn(false);
    if (rv::SceneObject* root = touch.root.Get()) {
        rv::SceneObject& free = root->CreateChild("FreeMovement");
        free.Add<rv::WidgetRect>().Stretch();
        if (touch.move) touch.move->Object().SetParent(&free, /*keepWorld=*/false);
        parts.freeMovement = &free;
    }
    rv::SceneObject* controlsScreen = BuildControlsScreen(world, c, touch);

    // While scoped only the reticle, the readout in the lens and the fire and
    // zoom buttons stay. Each control is hidden by its own object, so the
    // parents the mission switches (the perch's move lock) keep their state.
    parts.hiddenWhileScoped.push_back(&hud);
    if (shooter.ammo) parts.hiddenWhileScoped.push_back(&shooter.ammo->Object());
    if (touch.move) parts.hiddenWhileScoped.push_back(&touch.move->Object());
    for (rv::TouchButton* b : {touch.reload.Get(), touch.jump.Get(), touch.crouch.Get(), touch.grenade.Get(),
                               touch.weaponSwitch.Get()})
        if (b) parts.hiddenWhileScoped.push_back(&b->Object());

    rv::SceneObject& numbers = world.CreateObject("pnl_TextContainer");
    numbers.Add<FloatingCombatText>();
    c.Wiring().pnl_TextContainer.Reset(&numbers);

    auto& input = world.CreateObject("MissionInput").Add<MissionInput>();
    input.controller.Reset(&c);
    input.touchControls = touch.root;
    input.overlay.Reset(controlsScreen);
    return parts;
}

}  // namespace game
