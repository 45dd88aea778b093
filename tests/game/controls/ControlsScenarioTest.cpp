// The controls editor, the stored layout and the shooter's HUD on the real
// gameplay scene and content, headless.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioBackend.h"
#include "engine/input/InputRig.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchStick.h"
#include "engine/platform/FramePacer.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/LaunchSettings.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetRect.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/WeaponBehavior.h"
#include "game/controls/ControlsEditor.h"
#include "game/controls/HapticTicks.h"
#include "game/controls/PacingChoices.h"
#include "game/core/ControlSettings.h"
#include "game/core/GameConfiguration.h"
#include "game/core/GameContent.h"
#include "game/hud/AmmoHud.h"
#include "game/hud/DamageIndicator.h"
#include "game/hud/KillConfirmation.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/UIManager.h"
#include "tests/engine/input/InputTestSupport.h"
#include "tests/game/scenes/SceneTestSupport.h"
#include "tests/support/GameWorld.h"
#include "tests/support/HeadlessWorld.h"

namespace game::test {
namespace {

using GC = GameConfiguration;
using CS = ControlSettings;

// A headless start of the game on a store kept by the test, so a second
// start is the game started again; with the finger and the editor's handles.
struct EditorHost : rv::test::GameWorld {
    // The GameWorld base is built before these members, so UI() and the world can already be used
    // to bind both references.
    rv::UISystem& ui = UI();
    rv::InputRig& rig = *world.GetSubsystem<rv::InputRig>();

    // The world's own memory store is turned off, so settings go to the store the fixture has made
    // current. With a fresh store for each start, a second start would find nothing of what the
    // first one saved.
    EditorHost() : GameWorld({.seed = 5, .frameSeconds = 0.02f, .memoryStore = false}) {}
    // A failed ASSERT returns from this function only, so the calling test runs on after a button
    // that was missing or switched off.
    void Tap(const std::string& name) {
        rv::SceneObject* o = Find(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(o->IsOnInTree()) << name;
        // The qualified name is needed: this Tap takes a name and hides the base's Tap, which
        // takes the object.
        GameWorld::Tap(*o);
        // At 0.02 seconds a frame this is about five frames, time for the press to be handled
        // before the caller looks at the result.
        Step(0.1f);
    }
    // A drag the way a finger does it.
    void Drag(glm::vec2 from, glm::vec2 to) {
        // Pointer id 9 ties the four calls together as one finger. A frame runs after each, so
        // press, moves and release arrive in different frames, and the halfway point gives the
        // editor a move before the last one.
        ui.PointerDown(9, from);
        StepFrames(1);
        ui.PointerMove(9, (from + to) * 0.5f);
        StepFrames(1);
        ui.PointerMove(9, to);
        StepFrames(1);
        ui.PointerUp(9, to);
        StepFrames(1);
    }
    // Holds Escape for two frames of 0.02 seconds, then lets go and runs five more. The release
    // matters, since a later PressBack needs a key that is up again.
    void PressBack() {
        rig.HandleEvent(rv::test::KeyEvent(SDL_SCANCODE_ESCAPE, true));
        Step(0.04f);
        rig.HandleEvent(rv::test::KeyEvent(SDL_SCANCODE_ESCAPE, false));
        Step(0.1f);
    }
    // The result is dereferenced unchecked, so call this only after a scene that holds the editor
    // has been loaded.
    ControlsEditor& Editor() { return *world.FindComponent<ControlsEditor>(true); }
    glm::vec2 ScreenSize() const { return rv::ScreenOf(world).size; }
};

// One start of an assault mission on map 0.
struct MissionStart : EditorHost {
    // A constructor cannot use the ASSERT macros, so a failed load is recorded and the start goes
    // on. The mode and level are set before Gameplay0 is loaded, so the mission scene starts with
    // them in place.
    MissionStart() {
        EXPECT_TRUE(world.LoadSceneNow(*world.SceneNameAt(0)));
        GC::SetintegerGameValue(GC::gameModeKey, 1);
        GC::SetintegerGameValue(GC::gameSelectedLevelKey, 1);
        // This is static and outlives a start, so every start sets it again from its own content
        // before the mission scene loads.
        GC::gameWeapons = content.weapons;
        EXPECT_TRUE(world.LoadSceneNow("Gameplay0"));
        Step(1.0f);
    }
    // Searches below the TouchControls canvas and not the whole world, because the editor's
    // previews carry the same names as the live controls. Gives null if the canvas or the control
    // is missing.
    rv::SceneObject* Live(const std::string& control) {
        rv::SceneObject* canvas = Find("TouchControls");
        return canvas ? canvas->FindDescendant(control) : nullptr;
    }
    // Works on a button that is switched off too, which the auto-shoot test relies on. Fire and
    // Stick both dereference what Live finds, so they need a loaded mission.
    rv::TouchButton& Fire() { return *Live("TouchFire")->Get<rv::TouchButton>(); }
    rv::TouchStick& Stick() { return *Live("TouchMoveStick")->Get<rv::TouchStick>(); }
    // The pause comes first: Tap insists on a button that is on in the tree, and here the controls
    // button is reached through the pause screen.
    void OpenEditor() {
        Tap("btn_Pause");
        Tap("btn_Controls");
        ASSERT_TRUE(Editor().IsOpen());
    }
};

// The main menu, with the editor opened from its settings screen.
struct MenuHost : EditorHost {
    MenuHost() {
        EXPECT_TRUE(world.LoadSceneNow("MainMenu"));
        Step(1.0f);
    }
    // Answers MainMenu when there is no manager or no active screen, so only a result other than
    // MainMenu proves that a screen is really up.
    UIScreenType Active() {
        UIManager* manager = UIManager::Instance();
        return manager && manager->GetActiveScreen() ? manager->GetActiveScreen()->screenID
                                                     : UIScreenType::MainMenu;
    }
    void OpenEditor() {
        Tap("btn_Setting");
        // Lets the settings screen finish its fade before the next button is looked for.
        Step(1.0f);
        ASSERT_EQ(Active(), UIScreenType::Settings);
        Tap("btn_Controls");
        ASSERT_TRUE(Editor().IsOpen());
    }
};

// The store is declared before the scope that refers to it, so it is built first and destroyed
// last. A new fixture is made for each test, so no test sees another's settings, while all the
// starts inside one test share them.
struct ControlsScenario : ::testing::Test {
    rv::MemoryPrefsStore store;
    rv::ScopedPrefs current{store};
};

// Where a player opens the editor: over the paused mission, or from the
// menu's settings screen.
enum class Route { PauseScreen, SettingsScreen };

struct ControlsRoute : ControlsScenario, ::testing::WithParamInterface<Route> {};

// Opens the editor on the route; checks what stands behind it while it is open.
std::unique_ptr<EditorHost> OpenEditorBy(Route route) {
    // The caller gets the base type but may cast it back by route: PauseScreen makes a
    // MissionStart, SettingsScreen a MenuHost. The checks here use EXPECT because a function that
    // returns a value cannot use ASSERT.
    if (route == Route::PauseScreen) {
        auto game = std::make_unique<MissionStart>();
        game->OpenEditor();
        EXPECT_FALSE(game->Find("scrnPaused")->IsOn()) << "the editor stands in for the pause screen";
        EXPECT_FALSE(game->Find("TouchControls")->IsOn()) << "and the live controls stay out of the way";
        // The child is looked up under Previews since the live pause button has the same name.
        EXPECT_FALSE(game->Find("Previews")->FindChild("TouchPause")->IsOn())
            << "the mission has its own pause";
        // The menu's own check covers the settings route's buttons.
        EXPECT_EQ(ButtonsUnderNineMillimetres(game->world, game->Find("scrnPaused")),
                  std::vector<std::string>{});
        EXPECT_EQ(ButtonsUnderNineMillimetres(game->world, game->Find("ControlsEditor")),
                  std::vector<std::string>{});
        return game;
    }
    auto menu = std::make_unique<MenuHost>();
    menu->OpenEditor();
    EXPECT_TRUE(menu->Find("Previews")->FindChild("TouchPause")->IsOn()) << "every control is shown";
    return menu;
}

TEST_P(ControlsRoute, TheFireButtonMovedInTheEditorIsWhereItWasPutAfterARestart) {
    // Declared outside the block so that it outlives the first game. That game is gone before the
    // second one starts, and only the store carries the layout across.
    glm::vec2 put{0.0f};
    {
        std::unique_ptr<EditorHost> game = OpenEditorBy(GetParam());
        rv::SceneObject* preview = game->Find("Previews")->FindChild("TouchFire");
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->IsOnInTree());
        const glm::vec2 from = preview->Get<rv::WidgetRect>()->ScreenRect().Center();
        const glm::vec2 to = from + glm::vec2(-260.0f, 140.0f);
        game->Drag(from, to);
        EXPECT_EQ(game->Editor().Selected(), "TouchFire");
        game->Tap("btn_Done");
        EXPECT_FALSE(game->Editor().IsOpen());
        const rv::ScreenInfo screen = rv::ScreenOf(game->world);
        // Read back from the editor after the drop, because the grid may have shifted the control
        // away from the finger. The later checks compare with this settled place and can therefore
        // be held to 0.01 pixel.
        put = game->Editor().Working().Find("TouchFire")->placement.Place(screen).Center();
        // Snapping moves a centre by at most half a grid step on each axis, and half a pixel is
        // added for rounding. A grid of 0.1 inch at 160 dpi would give 8 + 0.5 = 8.5 pixels.
        const float halfGrid = game->Editor().gridInches * screen.dpi * 0.5f + 0.5f;
        EXPECT_NEAR(put.x, to.x, halfGrid);
        EXPECT_NEAR(put.y, to.y, halfGrid);
        if (GetParam() == Route::PauseScreen) {
            EXPECT_TRUE(game->Find("scrnPaused")->IsOn());
            // The cast holds because OpenEditorBy builds a MissionStart on this route.
            const glm::vec2 live = static_cast<MissionStart&>(*game).Fire().TouchArea().Center();
            EXPECT_NEAR(live.x, put.x, 0.01f) << "in effect at once";
            EXPECT_NEAR(live.y, put.y, 0.01f);
        } else {
            EXPECT_EQ(static_cast<MenuHost&>(*game).Active(), UIScreenType::Settings);
        }
        // An untouched control would have nothing stored under its key, so a value here shows that
        // Done wrote the layout.
        EXPECT_FALSE(GC::GetStringGameKeyValue(CS::touchSlotKeyPrefix + "TouchFire").empty());
    }
    // A mission is started on both routes, so a layout edited from the menu must also reach the
    // live controls of a game that never opened the editor.
    MissionStart again;
    EXPECT_NEAR(again.Fire().TouchArea().Center().x, put.x, 0.01f);
    EXPECT_NEAR(again.Fire().TouchArea().Center().y, put.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(FromEitherScreen, ControlsRoute,
                         ::testing::Values(Route::PauseScreen, Route::SettingsScreen),
                         [](const ::testing::TestParamInfo<Route>& param) {
                             // Test names may hold only letters, digits and underscores; without
                             // this function the two routes would be listed as 0 and 1.
                             return param.param == Route::PauseScreen ? "Pause" : "Settings";
                         });

TEST_F(ControlsScenario, TheBackKeyClosesTheEditorAndOnlyTheEditor) {
    {
        MissionStart game;
        game.OpenEditor();
        game.Editor().Select("TouchJump");
        // The check below expects 0.4 after this cut of 0.3, so it counts on the jump button
        // starting at an opacity of 0.7.
        game.Editor().FadeSelected(-0.3f);
        game.PressBack();
        EXPECT_FALSE(game.Editor().IsOpen());
        EXPECT_TRUE(game.Find("scrnPaused")->IsOn());
        // One press must not reach through the editor to the pause screen beneath; a time scale
        // still at zero shows that the mission did not resume.
        EXPECT_FLOAT_EQ(game.world.GetTime().timeScale, 0.0f);
        EXPECT_NEAR(game.Live("TouchJump")->Get<rv::TouchButton>()->idleAlpha, 0.4f, 1e-4f)
            << "stored as DONE";
    }
    MenuHost menu;
    menu.OpenEditor();
    // The haptics switch sits among the options, and Tap accepts only a button that is showing.
    menu.Editor().ShowOptions(true);
    menu.Tap("btn_Haptics");
    menu.PressBack();
    menu.Step(1.0f);  // past the screens' fades
    EXPECT_FALSE(menu.Editor().IsOpen());
    EXPECT_EQ(menu.Active(), UIScreenType::Settings) << "the settings screen stays";
    // The key records that haptics are off, so one tap from the default, which is on, stores 1.
    EXPECT_EQ(GC::GetGameIntegerGameValue(CS::hapticsOffKey), 1);
    menu.PressBack();
    menu.Step(1.0f);
    EXPECT_EQ(menu.Active(), UIScreenType::MainMenu) << "with the editor closed, back leaves the settings";
}

TEST_F(ControlsScenario, TheLeftHandedMirrorPutsTheMoveStickOnTheRightForGood) {
    {
        MissionStart game;
        // Pins down the default side first; without it the check after mirroring would also pass
        // for a stick that had been on the right all along.
        EXPECT_LT(game.Stick().StickArea().Center().x, game.ScreenSize().x * 0.5f);
        game.OpenEditor();
        game.Tap("btn_Mirror");
        game.Tap("btn_Done");
        EXPECT_GT(game.Stick().StickArea().Center().x, game.ScreenSize().x * 0.5f);
    }
    MissionStart again;
    EXPECT_GT(again.Stick().StickArea().Center().x, again.ScreenSize().x * 0.5f);
    EXPECT_LT(again.Fire().TouchArea().Center().x, again.ScreenSize().x * 0.5f);
    // Mirroring changes where the stick stands, not how it behaves.
    EXPECT_TRUE(again.Stick().floating);
}

TEST_F(ControlsScenario, WithAutoShootOnTheEditorStillShowsTheFireButtonToDrag) {
    // Stored before the start, so that the mission comes up with auto-shoot already on.
    GC::SetintegerGameValue(GC::gameAutoShootKey, 1);
    MissionStart game;
    ASSERT_FALSE(game.Live("TouchFire")->IsOn()) << "auto-shoot fires for the player";
    game.OpenEditor();
    rv::SceneObject* preview = game.Find("Previews")->FindChild("TouchFire");
    ASSERT_TRUE(preview->IsOnInTree());
    EXPECT_GT(preview->Get<rv::Image>()->color.a, 0.1f);
    const glm::vec2 from = preview->Get<rv::WidgetRect>()->ScreenRect().Center();
    // The topmost widget at that point must be the preview itself; a panel lying over it would
    // take the press and the drag would never begin.
    EXPECT_EQ(game.ui.WidgetAt(from), preview) << "in reach of a finger";
    const glm::vec2 to = from + glm::vec2(-200.0f, 120.0f);
    game.Drag(from, to);
    EXPECT_EQ(game.Editor().Selected(), "TouchFire");
    game.Tap("btn_Done");
    EXPECT_FALSE(game.Live("TouchFire")->IsOn()) << "play still leaves firing to auto-shoot";
    const float halfGrid = game.Editor().gridInches * rv::ScreenOf(game.world).dpi * 0.5f + 0.5f;
    // The button is off here, yet its touch area still follows its placement, so the new spot can
    // be checked without turning auto-shoot off.
    EXPECT_NEAR(game.Fire().TouchArea().Center().x, to.x, halfGrid) << "where it was put";
    EXPECT_NEAR(game.Fire().TouchArea().Center().y, to.y, halfGrid);
}

TEST_F(ControlsScenario, MirroredOverThePausedMissionTheToolsMoveToTheStickSide) {
    MissionStart game;
    game.OpenEditor();
    EXPECT_FALSE(game.Editor().ToolbarOnRight()) << "over the stick, clear of the fire buttons";
    game.Tap("btn_Mirror");
    EXPECT_TRUE(game.Editor().ToolbarOnRight()) << "the stick is on the right now";
    const rv::Rect tools = game.Find("pnl_Tools")->Get<rv::WidgetRect>()->ScreenRect();
    EXPECT_GT(tools.max.x, game.ScreenSize().x * 0.95f) << "in the top right corner";
    rv::SceneObject* previews = game.Find("Previews");
    for (size_t i = 0; i < previews->ChildCount(); ++i) {
        const rv::SceneObject* preview = previews->Child(i);
        // Hidden previews, such as the mission's pause button, cannot be covered and are passed
        // over.
        if (!preview->IsOnInTree()) continue;
        EXPECT_TRUE(tools.Intersect(preview->Get<rv::WidgetRect>()->ScreenRect()).IsEmpty())
            << "the tools cover " << preview->name;
    }
    game.Tap("btn_Mirror");
    EXPECT_FALSE(game.Editor().ToolbarOnRight()) << "and back";
}

TEST_F(ControlsScenario, TheEditorKeepsADraggedControlOnTheScreenAndResetBringsTheDefaultsBack) {
    MissionStart game;
    game.OpenEditor();
    ControlsEditor& editor = game.Editor();
    editor.Select("TouchFire");
    // Far off the screen on both axes. The size is raised afterwards, so growing at the edge must
    // push the control back in as well.
    editor.MoveSelectedTo({-4000.0f, 9000.0f});
    // Forty steps are meant to run well past the limit, so the size must end exactly on the
    // maximum and not merely near it.
    for (int i = 0; i < 40; ++i) editor.ResizeSelected(editor.sizeStep);
    const rv::ScreenInfo screen = rv::ScreenOf(game.world);
    // This refers into the editor's working layout, so it is used only before the reset;
    // afterwards the slot is looked up afresh.
    const rv::TouchPlacement& p = editor.Working().Find("TouchFire")->placement;
    EXPECT_FLOAT_EQ(p.sizeInches, rv::TouchLayout::kMaxSizeInches);
    // A placement is a fraction of the screen plus an offset in inches. An anchor of 1 and an
    // offset of -1.1 on a screen 1280 pixels wide at 160 dpi would give 1280 - 176 = 1104.
    const glm::vec2 centre = p.anchor * screen.size + p.offsetInches * screen.dpi;
    const float half = p.Place(screen).Width() * 0.5f;
    EXPECT_GE(centre.x - half, -0.5f);
    EXPECT_LE(centre.y + half, screen.size.y + 0.5f);
    for (int i = 0; i < 40; ++i) editor.FadeSelected(-editor.opacityStep);
    // The small allowance takes up the rounding of forty float subtractions.
    EXPECT_GE(editor.Working().Find("TouchFire")->opacity, 0.1f - 1e-5f);
    game.Tap("btn_Reset");
    EXPECT_FLOAT_EQ(editor.Working().Find("TouchFire")->placement.sizeInches, 0.8f);
}

TEST_F(ControlsScenario, AStoredLayoutOutOfBoundsIsClampedAndADamagedOneFallsBackToTheDefault) {
    // The six numbers are anchor x and y, offset x and y in inches, size in inches and opacity.
    // Here the offset lies far outside, the size is negative and 1.7 is more than full opacity,
    // which must be read as 1.
    GC::SetStringGameKeyValue(CS::touchSlotKeyPrefix + "TouchFire", "1 0 50 -3 -2 1.7");
    // This one has a size of 90 inches. Two slots are now out of bounds, yet the log may carry
    // only one line for the whole layout.
    GC::SetStringGameKeyValue(CS::touchSlotKeyPrefix + "TouchZoom", "1 0 -2 1.5 90 0.5");
    {
        // The capture is made before the mission because the layout is read, and reported on,
        // while the mission starts.
        rv::LogCapture log;
        MissionStart game;
        EXPECT_EQ(log.Count("[Controls]"), 1);
        EXPECT_TRUE(log.Contains("TouchFire")) << "the line names what was clamped";
        const rv::Rect fire = game.Fire().TouchArea();
        EXPECT_GE(fire.min.x, -0.5f);
        EXPECT_LE(fire.max.x, game.ScreenSize().x + 0.5f);
        EXPECT_GE(fire.min.y, -0.5f);
        EXPECT_FLOAT_EQ(game.Fire().idleAlpha, 1.0f);
        EXPECT_GE(game.Fire().placement.sizeInches, rv::TouchLayout::kMinSizeInches);
    }
    // This slot is in bounds by itself. It is there to show that a single unreadable slot discards
    // the good ones too: the fire button ends at its default offset of -1.1, not at -2.5.
    GC::SetStringGameKeyValue(CS::touchSlotKeyPrefix + "TouchFire", "1 0 -2.5 2 0.9 0.6");
    GC::SetStringGameKeyValue(CS::touchSlotKeyPrefix + "TouchJump", "{broken");
    // A new capture, so the line from the first start is not counted again.
    rv::LogCapture log;
    MissionStart game;
    EXPECT_EQ(log.Count("[Controls]"), 1);
    EXPECT_TRUE(log.Contains("cannot be read"));
    EXPECT_FLOAT_EQ(game.Fire().placement.offsetInches.x, -1.1f) << "the whole layout is the default";
}

TEST_F(ControlsScenario, TheHudShowsTheRoundsInHandTheReloadPromptTheHitDirectionAndTheKill) {
    MissionStart game;
    FPSPlayer* player = FPSPlayer::Find(game.world);
    ASSERT_NE(player, nullptr);
    WeaponBehavior* weapon = player->CurrentWeapon();
    ASSERT_NE(weapon, nullptr);
    AmmoHud& ammo = *game.world.FindComponent<AmmoHud>();
    // The labels are filled in by the HUD as frames run, so a few must pass before the text is
    // compared with the weapon.
    game.Step(0.1f);
    EXPECT_EQ(ammo.txt_Clip->text, std::to_string(weapon->bulletsLeft));
    EXPECT_EQ(ammo.txt_Reserve->text, "/ \u221e") << "the game's guns never run out";
    EXPECT_FALSE(ammo.img_WeaponIcon->sprite.empty());
    EXPECT_FALSE(ammo.txt_Reload->Object().IsOn());
    weapon->bulletsLeft = 0;
    game.Step(0.1f);
    EXPECT_TRUE(ammo.txt_Reload->Object().IsOn());
    EXPECT_EQ(ammo.txt_Reload->text, "RELOAD");

    // A hit from behind the player.
    rv::SceneObject& attacker = game.world.CreateObject("Attacker");
    // The camera's direction is reversed and flattened, so the attacker stands 8 units behind at
    // the player's own height. This needs a camera that is not looking straight up or down, or
    // there would be no length to normalize.
    const glm::vec3 back = -player->mainCamTransform->Forward();
    attacker.SetPosition(player->Object().Position() +
                         glm::normalize(glm::vec3(back.x, 0.0f, back.z)) * 8.0f);
    // Keeps the hit from hurting the player and disturbing the rest of the test, while the
    // indicator must still show it. The old value is put back afterwards.
    const bool wasInvulnerable = player->invulnerable;
    player->invulnerable = true;
    player->ApplyDamage(5.0f, &attacker, false);
    player->invulnerable = wasInvulnerable;
    game.Step(0.1f);
    DamageIndicator& damage = *game.world.FindComponent<DamageIndicator>();
    EXPECT_GT(damage.Strength(), 0.5f);
    // Straight behind can come out as plus or minus pi, so the sign is dropped.
    EXPECT_NEAR(std::fabs(damage.Bearing()), 3.14159f, 0.05f);
    EXPECT_TRUE(damage.img_Arc->Object().IsOn());
    game.Step(2.0f);
    EXPECT_FALSE(damage.img_Arc->Object().IsOn()) << "it fades out";

    KillConfirmation& kill = *game.world.FindComponent<KillConfirmation>();
    // The count runs from the start of the rig and may already be above zero, so only its growth
    // is compared.
    const int rumbles = game.rig.RumblesSent();
    player->NoteKill();
    game.Step(0.1f);
    EXPECT_TRUE(kill.Shown());
    EXPECT_GT(game.rig.RumblesSent(), rumbles);
    game.Step(2.0f);
    EXPECT_FALSE(kill.Shown());
    GC::SetintegerGameValue(CS::hapticsOffKey, 1);
    // The key is written directly here and not through the editor's switch, so the running
    // component has to be told to read it again.
    game.world.FindComponent<HapticTicks>()->ReadSetting();
    const int quiet = game.rig.RumblesSent();
    player->NoteKill();
    game.Step(0.1f);
    EXPECT_EQ(game.rig.RumblesSent(), quiet) << "the switch turns the ticks off";
}

TEST_F(ControlsScenario, AMenuWithoutTouchControlsOpensTheEditorOnTheStoredLayout) {
    GC::SetStringGameKeyValue(CS::touchSlotKeyPrefix + "TouchFire", "1 0 -2 2 0.9 0.5");
    // A bare world with an empty scene stands in for the menu, so there are no live touch controls
    // for the editor to copy. Its own store is off so that it sees the slot written above.
    rv::test::HeadlessWorld menu({.seed = 2, .scene = nullptr, .memoryStore = false});
    rv::World& world = menu.world;
    menu.AddUI();
    world.RegisterScene("Menu", 0, [](rv::World&) {});
    world.LoadSceneNow("Menu");
    ControlsEditor& editor = BuildStandaloneControlsEditor(world, 30);
    world.Frame(0.02f);
    editor.Open();
    // The stored slot's fifth number, its size, shows that the layout came from the store and not
    // from the default of 0.8.
    EXPECT_FLOAT_EQ(editor.Working().Find("TouchFire")->placement.sizeInches, 0.9f);
    editor.Mirror();
    editor.Done();
    // Mirror changes the working layout; the check comes after Done, which stores it together with
    // the hand it is for.
    EXPECT_EQ(GC::GetGameIntegerGameValue(CS::leftHandedKey), 1);
    EXPECT_FALSE(world.FindObject("TouchControlsLayout", true)->IsOn()) << "nothing to press in the menu";
}

TEST_F(ControlsScenario, TheStoredFrameRateAndBatterySaverSetTheLoopsCap) {
    struct Case {
        int frameCap;
        bool saver;
        int fps;
    };
    rv::test::HeadlessWorld paced({.seed = 1, .scene = nullptr, .memoryStore = false});
    rv::World& world = paced.world;
    rv::FramePacer& pacer = world.AddSubsystem(std::make_unique<rv::FramePacer>(nullptr, false));
    // The saver holds the loop to 30 whichever rate was chosen. The display's own rate depends on
    // the machine, so the expected value is asked of the pacer.
    const Case cases[] = {{30, false, 30},
                          {60, false, 60},
                          {CS::kDisplayRate, false, pacer.DisplayRate()},
                          {60, true, 30},
                          {CS::kDisplayRate, true, 30}};
    for (const Case& k : cases) {
        CS settings;
        settings.frameCap = k.frameCap;
        settings.batterySaver = k.saver;
        // Writing and reading back puts each choice through the store, so a value lost on the way
        // would show up as a wrong cap.
        settings.Write();
        ApplyPacingChoices(world, CS::Read());
        EXPECT_EQ(pacer.FramesPerSecond(), k.fps) << k.frameCap << (k.saver ? " with the saver" : "");
    }
}

}  // namespace
}  // namespace game::test
