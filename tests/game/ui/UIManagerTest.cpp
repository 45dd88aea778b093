/*
 * Checks menu navigation: which screens get registered, what goes on the history stack, how fades
 * order the change of screens, and when back offers to quit. A test builds a menu, calls the
 * manager or sends a click or key, then steps frames and reads the active screen, alpha and stack.
 * A forward move changes the stack at once, while going back pops after the fade, so it matters
 * whether a check stands before or after Settle. The last tests feed Escape key events through the
 * input rig to reach the same back behaviour.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/InputRig.h"
#include "engine/runtime/Log.h"
#include "game/ui/RandomBgImages.h"
#include "tests/game/ui/UiTestSupport.h"

namespace game {
namespace {

using test::Alpha;
using test::BuildMenu;
using test::Menu;
using UT = UIScreenType;

// Returns the history with the oldest entry first, so going from the main menu to Settings and on
// to Store gives {MainMenu, Settings}. It empties a copy, because a stack shows just its top, and
// leaves the manager's own history intact.
std::vector<UT> StackOf(const UIManager& manager) {
    std::vector<UT> out;
    auto copy = manager.historyStack;
    while (!copy.empty()) {
        out.insert(out.begin(), copy.top());
        copy.pop();
    }
    return out;
}

// Build must run before M() is used, since the manager pointer comes from the built menu. Tests
// that need state in place at menu start, such as a configuration value, set it before calling
// Build.
struct UIManagerTest : test::UiWorld, ::testing::Test {
    Menu menu;
    void Build(const std::vector<UT>& types = {UT::MainMenu, UT::Settings, UT::Store, UT::ModeSelection},
               bool withPopup = true) {
        menu = BuildMenu(world, types, withPopup);
        // Runs the menu's first frame, so tests begin after any work done there.
        StepFrames(1);
    }
    UIManager& M() { return *menu.manager; }
    // Long enough for any fade and the fade it leads to.
    void Settle() { Step(1.5f); }
};

TEST_F(UIManagerTest, RegistersDirectChildScreensAndThePopup) {
    Build({UT::Settings, UT::MainMenu, UT::Store});
    // Every type has an entry, and absent screens hold an empty reference. That is why
    // at(UT::Profile) below can be read without throwing.
    EXPECT_EQ(M().screenRefs.size(), static_cast<size_t>(kUIScreenTypeCount));
    EXPECT_EQ(M().screenRefs.at(UT::Settings).Get(), menu.Screen(UT::Settings));
    EXPECT_FALSE(M().screenRefs.at(UT::Profile));
    EXPECT_EQ(M().popup.Get(), menu.popup);
    // Every screen is created visible, so the lowest type present is active.
    EXPECT_EQ(M().GetActiveScreen(), menu.Screen(UT::MainMenu));
    EXPECT_TRUE(M().historyStack.empty());
}

TEST_F(UIManagerTest, ALaterScreenWithTheSameIdReplacesTheEarlierOne) {
    Build({UT::MainMenu, UT::Store, UT::Store});
    // The third screen built, which is the second of the two Store screens.
    EXPECT_EQ(M().screenRefs.at(UT::Store).Get(), menu.screens[2]);
}

TEST_F(UIManagerTest, FewerThanTwoChildrenRegisterNothing) {
    world.BeginBatch();
    rv::SceneObject& root = world.CreateObject("UIRoot");
    // A single child, one short of the two needed for registration. The table still gets its full
    // set of entries, all without a screen here.
    root.CreateChild("Main").Add<UIScreen>();
    auto& manager = root.Add<UIManager>();
    world.EndBatch();
    EXPECT_EQ(manager.screenRefs.size(), static_cast<size_t>(kUIScreenTypeCount));
    EXPECT_FALSE(manager.screenRefs.at(UT::MainMenu));
    EXPECT_EQ(manager.GetActiveScreen(), nullptr);
    // With nothing active, navigation shows at once and keeps no history.
    manager.GoToScreen(UT::Settings);
    EXPECT_TRUE(manager.historyStack.empty());
}

TEST_F(UIManagerTest, TheSingletonIsTheSceneManagerAndGoesWithItsScene) {
    Build();
    EXPECT_EQ(UIManager::Instance(), menu.manager);
    // The manager lives in an ordinary scene, so loading another scene destroys it, as the end of
    // the test shows.
    EXPECT_NE(&menu.manager->Object().GetScene(), &world.PersistentScene());
    world.LoadSceneNow("Test");
    EXPECT_EQ(world.FindComponent<UIManager>(), nullptr);
}

struct PushCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::vector<UT> before;  // navigation done first, from the main menu
    UT target;
    // Oldest entry first, the order StackOf returns.
    std::vector<UT> expected;
};

class PushRules : public UIManagerTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushRules, PushTheActiveScreenUnlessItIsTheTargetOnANonEmptyStack) {
    Build();
    const PushCase& c = GetParam();
    for (UT step : c.before) {
        M().GoToScreen(step);
        // Lets each earlier move finish, so the active screen is the one just asked for when the
        // next move decides what to push.
        Settle();
    }
    M().GoToScreen(c.target);
    // Read before any frame runs: the push belongs to the call and doesn't wait for the fade.
    EXPECT_EQ(StackOf(M()), c.expected);
    Settle();
    EXPECT_EQ(M().GetActiveScreen()->screenID, c.target);
    EXPECT_EQ(Alpha(M().GetActiveScreen()), 1.0f);
    EXPECT_TRUE(M().GetActiveScreen()->canvasGroup->blocksPointer);
}

// From the main menu, Settings pushes MainMenu. Asking for Settings again adds nothing, because it
// is already active and the stack isn't empty. Asking for MainMenu at the very start does push it,
// because the stack is still empty.
INSTANTIATE_TEST_SUITE_P(
    GoToScreen, PushRules,
    ::testing::Values(PushCase{"Forward", {}, UT::Settings, {UT::MainMenu}},
                      PushCase{"ToItselfOnAnEmptyStack", {}, UT::MainMenu, {UT::MainMenu}},
                      PushCase{"ToItselfOnANonEmptyStack", {UT::Settings}, UT::Settings, {UT::MainMenu}},
                      PushCase{"Deeper", {UT::Settings}, UT::Store, {UT::MainMenu, UT::Settings}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(UIManagerTest, TheNextScreenFadesInOnlyAfterTheOldOneHasFadedOut) {
    Build();
    UIScreen* main = menu.Screen(UT::MainMenu);
    UIScreen* settings = menu.Screen(UT::Settings);
    M().GoToScreen(UT::Settings);
    // The old screen stops taking touches at once.
    EXPECT_FALSE(main->canvasGroup->blocksPointer);
    // -1 lies outside the alpha range and means Settings hasn't been shown yet.
    float mainAlphaWhenSettingsStarted = -1.0f;
    settings->OnShow.Connect([&] { mainAlphaWhenSettingsStarted = Alpha(main); });
    // Ten frames are about 0.17 s, which is still within the old screen's fade-out.
    StepFrames(10);
    EXPECT_EQ(mainAlphaWhenSettingsStarted, -1.0f);
    Settle();
    EXPECT_EQ(mainAlphaWhenSettingsStarted, 0.0f);
    EXPECT_EQ(Alpha(settings), 1.0f);
    EXPECT_EQ(M().GetActiveScreen(), settings);
}

TEST_F(UIManagerTest, GoToTheActiveScreenOnAnEmptyStackMakesBackFadeItInsteadOfOfferingToQuit) {
    Build();
    M().GoToScreen(UT::MainMenu);
    Settle();
    // The stack holds MainMenu itself, so back has an entry to return to. The main menu fades out
    // and in again, and the fader behind the quit offer stays off.
    M().GoBack();
    EXPECT_EQ(menu.fader->IsOn(), false);
    EXPECT_EQ(Alpha(menu.Screen(UT::MainMenu)), 1.0f);  // fading out now
    StepFrames(5);
    EXPECT_LT(Alpha(menu.Screen(UT::MainMenu)), 1.0f);
    Settle();
    EXPECT_EQ(Alpha(menu.Screen(UT::MainMenu)), 1.0f);
    EXPECT_TRUE(M().historyStack.empty());
}

TEST_F(UIManagerTest, BackPopsAfterTheFadeAndOnlyOnceForTwoPressesDuringIt) {
    Build();
    M().GoToScreen(UT::Settings);
    Settle();
    M().GoToScreen(UT::Store);
    Settle();
    ASSERT_EQ(StackOf(M()), (std::vector<UT>{UT::MainMenu, UT::Settings}));

    M().GoBack();
    EXPECT_EQ(StackOf(M()).size(), 2u);  // the pop waits for the fade
    StepFrames(3);
    // Pressed while the first fade is running, before its pop. If both presses counted, the stack
    // would end up empty with the main menu showing, not Settings.
    M().GoBack();
    Settle();
    EXPECT_EQ(StackOf(M()), (std::vector<UT>{UT::MainMenu}));
    EXPECT_EQ(M().GetActiveScreen()->screenID, UT::Settings);
}

TEST_F(UIManagerTest, OnlyTheLastRequestDuringAFadeIsShown) {
    Build();
    int storeShown = 0;
    menu.Screen(UT::Store)->OnShow.Connect([&] { ++storeShown; });
    M().GoToScreen(UT::Store);
    // Three frames leave the main menu's fade-out unfinished, so the second request replaces the
    // first before Store is ever shown.
    StepFrames(3);
    M().GoToScreen(UT::Settings);
    Settle();
    EXPECT_EQ(storeShown, 0);
    EXPECT_EQ(M().GetActiveScreen()->screenID, UT::Settings);
    EXPECT_EQ(Alpha(menu.Screen(UT::Store)), 0.0f);
    EXPECT_EQ(Alpha(menu.Screen(UT::Settings)), 1.0f);
}

TEST_F(UIManagerTest, AMissingScreenIsLoggedAndLeavesAHiddenScreenWithAWorkingBack) {
    Build({UT::MainMenu, UT::Settings});
    rv::LogCapture log;
    M().GoToScreen(UT::Store);
    Settle();
    // The request is still accepted and the main menu fades out; the absence is reported once.
    EXPECT_EQ(log.Count("Store screen is missing from the UI Root"), 1);
    // Nothing took its place, so the main menu remains the active screen although its alpha is 0.
    EXPECT_EQ(M().GetActiveScreen(), menu.Screen(UT::MainMenu));
    EXPECT_EQ(Alpha(menu.Screen(UT::MainMenu)), 0.0f);

    // The failed move had pushed MainMenu, so back has something to pop and fades the same screen
    // in again.
    M().GoBack();
    Settle();
    EXPECT_EQ(M().GetActiveScreen(), menu.Screen(UT::MainMenu));
    EXPECT_EQ(Alpha(menu.Screen(UT::MainMenu)), 1.0f);
    EXPECT_TRUE(M().historyStack.empty());
}

TEST_F(UIManagerTest, BackOnAnEmptyStackOffersToQuitAndNoClosesTheOffer) {
    Build();
    M().GoBack();
    UIPopup& popup = *menu.popup;
    EXPECT_TRUE(menu.fader->IsOn());
    EXPECT_EQ(popup.title->text, "Confirmation");
    EXPECT_EQ(popup.description->text, "Do you want to exit from game?");
    EXPECT_EQ(popup.button1Text->text, "Yes");
    EXPECT_EQ(popup.button2Text->text, "No");
    // The question has two answers, so the third button is switched off.
    EXPECT_FALSE(popup.button3->Object().IsOn());
    // Gives the popup time to open before its button is tapped.
    Step(0.5f);

    Tap(popup.button2->Object());
    // The fader goes off with the tap itself, while the popup needs time to shrink. A closed popup
    // is recognised by its zero scale.
    EXPECT_FALSE(menu.fader->IsOn());
    Step(1.0f);
    EXPECT_EQ(popup.Object().localScale.x, 0.0f);
    EXPECT_FALSE(world.IsQuitting());
    EXPECT_EQ(M().GetActiveScreen(), menu.Screen(UT::MainMenu));
}

TEST_F(UIManagerTest, YesOnTheExitOfferQuits) {
    Build();
    M().GoBack();
    Step(0.5f);
    Tap(menu.popup->button1->Object());
    EXPECT_TRUE(world.IsQuitting());
}

TEST_F(UIManagerTest, BackDuringTheExitOfferOpensItAgainAndNoStillWorks) {
    Build();
    M().GoBack();
    Step(0.5f);
    M().GoBack();
    // Opening the offer again must replace the button's handler and not add one, or a single click
    // would run it twice.
    EXPECT_EQ(menu.popup->button1->clicked.ConnectionCount(), 1u);
    menu.popup->button2->Click();
    Step(1.0f);
    EXPECT_EQ(menu.popup->Object().localScale.x, 0.0f);
    EXPECT_FALSE(menu.fader->IsOn());
}

TEST_F(UIManagerTest, ComingBackFromAMissionOpensModeSelectionOverTheMainMenu) {
    // Set before Build, because the menu reads it when it starts.
    GameConfiguration::SetintegerGameValue(GameConfiguration::fromGameplayKey, 1);
    Build();
    Settle();
    EXPECT_EQ(M().GetActiveScreen()->screenID, UT::ModeSelection);
    // MainMenu lies beneath ModeSelection as if the player had gone there by hand, so back leads
    // to it and not to the quit offer.
    EXPECT_EQ(StackOf(M()), (std::vector<UT>{UT::MainMenu}));
    // The flag is used up by this start; left at 1, it would open ModeSelection at the next one
    // too.
    EXPECT_EQ(GameConfiguration::GetGameIntegerGameValue(GameConfiguration::fromGameplayKey), 0);
    M().GoBack();
    Settle();
    EXPECT_EQ(M().GetActiveScreen()->screenID, UT::MainMenu);
}

TEST_F(UIManagerTest, AFreshMenuStartStaysOnTheMainMenu) {
    Build();
    Settle();
    EXPECT_EQ(M().GetActiveScreen()->screenID, UT::MainMenu);
    EXPECT_TRUE(M().historyStack.empty());
}

TEST_F(UIManagerTest, HideScreenLeavesNothingActiveAndTheNextScreenShowsAtOnce) {
    Build();
    M().HideScreen(UT::MainMenu);
    // Hiding clears the active screen at once, with no frame stepped.
    EXPECT_EQ(M().GetActiveScreen(), nullptr);
    M().GoToScreen(UT::Settings);
    // With no active screen there is nothing to push and no fade-out to wait for, so Settings is
    // visible within the same call.
    EXPECT_TRUE(M().historyStack.empty());
    EXPECT_TRUE(menu.Screen(UT::Settings)->isVisible());
    Settle();
    EXPECT_EQ(Alpha(menu.Screen(UT::MainMenu)), 0.0f);
    EXPECT_EQ(Alpha(menu.Screen(UT::Settings)), 1.0f);
}

TEST_F(UIManagerTest, NavigationPairsAndBackButtonsDriveTheManager) {
    world.BeginBatch();
    rv::Canvas& canvas = rv::CreateCanvas(world, "Canvas");
    rv::SceneObject& root = rv::CreateWidget(canvas.Object(), "UIRoot").Object();
    // Adds a screen with its own opacity group under the root. The root gets its manager after
    // both screens are in place and wired, all inside one batch.
    auto add = [&](UT id) -> UIScreen& {
        rv::SceneObject& o = rv::CreateWidget(root, MemberName(id)).Object();
        o.Add<rv::OpacityGroup>();
        auto& s = o.Add<UIScreen>();
        s.screenID = id;
        return s;
    };
    UIScreen& main = add(UT::MainMenu);
    UIScreen& settings = add(UT::Settings);
    rv::Button& toSettings = main.Object().CreateChild("btn_Settings").Add<rv::Button>();
    rv::Button& back = settings.Object().CreateChild("btn_Back").Add<rv::Button>();
    main.ButtonToScreenList.push_back({&toSettings, UT::Settings});
    settings.backButton = &back;
    UIManager& manager = root.Add<UIManager>();
    world.EndBatch();
    // The pair's target is bound when the screen is set up.
    main.ButtonToScreenList[0].screen = UT::Store;

    // Still leads to Settings, though the list entry now says Store: the click uses the target
    // bound at setup.
    toSettings.Click();
    Settle();
    EXPECT_EQ(manager.GetActiveScreen(), &settings);
    back.Click();
    Settle();
    EXPECT_EQ(manager.GetActiveScreen(), &main);
    EXPECT_TRUE(manager.historyStack.empty());
}

TEST_F(UIManagerTest, EachShownScreenPicksTheBackgroundLook) {
    Build({UT::MainMenu, UT::Settings, UT::Profile, UT::CampanionSelection});
    world.BeginBatch();
    rv::SceneObject& bg = world.CreateObject("Background");
    auto& images = bg.Add<RandomBgImages>();
    images.img_CurrentBG = &bg.Add<rv::Image>();
    // One entry makes the random choice predictable, so the test can name the sprite it expects.
    images.spr_BGs = {"lobby"};
    images.spr_UIBG = "plain";
    images.spr_bgCampanion = "companion";
    rv::SceneObject& figure = bg.CreateChild("Character");
    images.character = &figure;
    world.EndBatch();
    StepFrames(1);

    struct Case {
        UT screen;
        const char* sprite;
        bool figureOn;
    };
    // The menu starts on MainMenu, so Settings comes first and each case is a real change of
    // screen. MainMenu comes after two screens that hide the figure, which shows that the figure
    // is switched on again.
    for (Case c : {Case{UT::Settings, "plain", false}, Case{UT::Profile, "companion", false},
                   Case{UT::MainMenu, "lobby", true}, Case{UT::CampanionSelection, "companion", false}}) {
        M().GoToScreen(c.screen);
        Settle();
        EXPECT_EQ(images.img_CurrentBG->sprite, c.sprite) << MemberName(c.screen);
        EXPECT_EQ(figure.IsOn(), c.figureOn) << MemberName(c.screen);
    }
}

// Fills in the type, the pressed state and both key codes consistently, so the event reads the
// same whichever of them the input rig looks at.
SDL_Event EscapeKey(bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    e.key.keysym.sym = SDLK_ESCAPE;
    return e;
}

struct BackKeyTest : UIManagerTest {
    // The base fixture and its world are complete before this initializer runs, and the rig is in
    // place before any test calls Build.
    rv::InputRig& rig = world.AddSubsystem(std::make_unique<rv::InputRig>());
    // A press and release of Escape, one frame each; back acts on the release.
    void PressBack() {
        rig.HandleEvent(EscapeKey(true));
        // A frame between the two events keeps press and release apart, so neither is lost within
        // a single frame.
        StepFrames(1);
        rig.HandleEvent(EscapeKey(false));
        StepFrames(1);
    }
};

TEST_F(BackKeyTest, OnAnEmptyStackTheKeyOffersToQuitAgainEachTimeAndNoCloses) {
    Build();
    rig.HandleEvent(EscapeKey(true));
    StepFrames(1);
    EXPECT_FALSE(menu.fader->IsOn()) << "back acts on the release, not the press";
    rig.HandleEvent(EscapeKey(false));
    StepFrames(1);
    ASSERT_TRUE(menu.fader->IsOn());
    EXPECT_EQ(menu.popup->title->text, "Confirmation");
    Step(0.5f);
    // Escape during the offer opens it again and doesn't close it. There is still one handler on
    // No, and the popup is at full scale straight after.
    PressBack();
    EXPECT_EQ(menu.popup->button2->clicked.ConnectionCount(), 1u);
    EXPECT_EQ(menu.popup->Object().localScale.x, 1.0f);
    Tap(menu.popup->button2->Object());
    Step(1.0f);
    EXPECT_FALSE(menu.fader->IsOn());
    EXPECT_EQ(menu.popup->Object().localScale.x, 0.0f);
    EXPECT_FALSE(world.IsQuitting());
}

TEST_F(BackKeyTest, TheKeyGoesBackAlongTheStack) {
    Build();
    M().GoToScreen(UT::Settings);
    Settle();
    PressBack();
    Settle();
    EXPECT_EQ(M().GetActiveScreen()->screenID, UT::MainMenu);
    // The stack wasn't empty, so the key went back one screen without offering to quit.
    EXPECT_FALSE(menu.fader->IsOn());
}

TEST_F(BackKeyTest, TheMenuFreesAndShowsThePointerOnItsFirstFrame) {
    // Puts the pointer in the opposite state before the menu exists, as gameplay might leave it.
    // Build steps a single frame, so the change has to happen in that one.
    rig.SetPointerLocked(true);
    rig.SetPointerVisible(false);
    Build();
    EXPECT_FALSE(rig.IsPointerLocked());
    EXPECT_TRUE(rig.IsPointerVisible());
}

}  // namespace
}  // namespace game
