// The settings screen's keys page on the real menu, pressed as a player would.
#include <gtest/gtest.h>

#include "engine/input/ControlNames.h"
#include "engine/input/InputRig.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/World.h"
#include "engine/ui/Text.h"
#include "game/controls/KeyBindingsPage.h"
#include "game/core/ControlSettings.h"
#include "game/core/GameConfiguration.h"
#include "game/ui/UIManager.h"
#include "tests/engine/input/InputTestSupport.h"
#include "tests/support/GameWorld.h"

namespace game::test {
namespace {

using GC = GameConfiguration;
namespace c = rv::controls;

// Member order counts: the store and its scope must be in place before the game is built, because
// the game's own store is off and it reads its settings while starting. Each test begins on the
// settings screen.
struct KeysPage : ::testing::Test {
    rv::MemoryPrefsStore store;
    rv::ScopedPrefs current{store};
    rv::test::GameWorld game{{.seed = 5, .frameSeconds = 0.02f, .memoryStore = false, .scene = "MainMenu"}};
    rv::InputRig& rig = *game.world.GetSubsystem<rv::InputRig>();

    KeysPage() {
        game.Step(1.0f);
        Tap("btn_Setting");
        game.Step(1.0f);
    }
    void Tap(const std::string& name) {
        rv::SceneObject* o = game.Find(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(o->IsOnInTree()) << name;
        game.Tap(*o);
        game.Step(0.1f);
    }
    // The key stays down for two frames and is then released, so a second call with the same key
    // counts as a new press.
    void Key(SDL_Scancode key) {
        rig.HandleEvent(rv::test::KeyEvent(key, true));
        game.Step(0.04f);
        rig.HandleEvent(rv::test::KeyEvent(key, false));
        game.Step(0.1f);
    }
    KeyBindingsPage& Page() { return *game.world.FindComponent<KeyBindingsPage>(true); }
    // Every row has a child of the same name, so the text is looked up below its row and not in
    // the whole world.
    std::string Shown(const std::string& row) {
        return game.Find(row)->FindChild("txt_Key")->Get<rv::Text>()->text;
    }
    UIScreenType Active() {
        UIManager* m = UIManager::Instance();
        return m && m->GetActiveScreen() ? m->GetActiveScreen()->screenID : UIScreenType::MainMenu;
    }
};

TEST_F(KeysPage, APressedRowTakesTheNextKeyStoresItAndTheRigPlaysIt) {
    ASSERT_EQ(Active(), UIScreenType::Settings);
    Tap("btn_Keys");
    ASSERT_TRUE(Page().IsOpen());
    EXPECT_EQ(Shown("btn_Key_jump"), "SPACE");
    Tap("btn_Key_jump");
    EXPECT_EQ(Shown("btn_Key_jump"), "PRESS A KEY");
    // Jump held Space and crouch held C, so after the choice jump has C and crouch has Space;
    // neither is left without a key.
    Key(SDL_SCANCODE_C);  // crouch's: the two swap
    EXPECT_EQ(Shown("btn_Key_jump"), "C");
    EXPECT_EQ(Shown("btn_Key_crouch"), "SPACE");
    EXPECT_EQ(GC::GetStringGameKeyValue(ControlSettings::keyBindingKeyPrefix + "jump"), "C");
    // Pressed without Key, which would release it before the rig could be asked what is held.
    rig.HandleEvent(rv::test::KeyEvent(SDL_SCANCODE_C, true));
    game.Step(0.04f);
    EXPECT_TRUE(rig.IsHeld(c::Jump));
    EXPECT_FALSE(rig.IsHeld(c::Crouch));
    rig.HandleEvent(rv::test::KeyEvent(SDL_SCANCODE_C, false));

    Tap("btn_KeysDefaults");
    EXPECT_EQ(Shown("btn_Key_jump"), "SPACE");
    // The page shows capitals, but the store keeps the key's name as SDL spells it. The defaults
    // are written out and not merely erased.
    EXPECT_EQ(GC::GetStringGameKeyValue(ControlSettings::keyBindingKeyPrefix + "jump"), "Space");
}

TEST_F(KeysPage, EscapeStopsWaitingThenClosesThePageAndOnlyThePage) {
    Tap("btn_Keys");
    Tap("btn_Key_reload");
    // While a row waits, Escape only ends the waiting; it takes a second press to close the page.
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(Page().IsOpen());
    EXPECT_FALSE(Page().Listening());
    EXPECT_EQ(Shown("btn_Key_reload"), "R") << "Escape is never a key to choose";
    Key(SDL_SCANCODE_ESCAPE);
    game.Step(1.0f);
    EXPECT_FALSE(Page().IsOpen());
    EXPECT_EQ(Active(), UIScreenType::Settings) << "the settings screen stays";
}

TEST_F(KeysPage, TheMouseAsFingerSwitchIsStoredAndFreesThePointerAtOnce) {
    Tap("btn_Keys");
    EXPECT_EQ(Shown("btn_MouseTouch"), "OFF");
    // The lock is requested before the switch is turned on. The rig must remember that request
    // while the mouse acts as a finger, and honour it once the switch is off again.
    rig.SetPointerLocked(true);
    Tap("btn_MouseTouch");
    EXPECT_EQ(Shown("btn_MouseTouch"), "ON");
    EXPECT_EQ(GC::GetGameIntegerGameValue(ControlSettings::mouseTouchKey), 1);
    EXPECT_TRUE(rig.MouseAsFinger());
    EXPECT_FALSE(rig.IsPointerLocked());
    Tap("btn_MouseTouch");
    EXPECT_EQ(GC::GetGameIntegerGameValue(ControlSettings::mouseTouchKey), 0);
    EXPECT_TRUE(rig.IsPointerLocked()) << "the lock asked for meanwhile comes back";
}

}  // namespace
}  // namespace game::test
