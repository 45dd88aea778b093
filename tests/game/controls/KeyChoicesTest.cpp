// The player's keys: stored by name, read safely, never two actions on one key.
#include <gtest/gtest.h>

#include <set>

#include "engine/input/ControlNames.h"
#include "engine/input/InputRig.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Log.h"
#include "game/controls/KeyChoices.h"
#include "game/core/ControlSettings.h"
#include "game/core/GameConfiguration.h"
#include "tests/engine/input/InputTestSupport.h"

namespace game::test {
namespace {

using GC = GameConfiguration;
namespace c = rv::controls;

// Looks the index up by name, so the tests do not depend on the order of the table. ASSERT is not
// allowed in a function that returns a value; an unknown name is recorded as a failure and the
// table's size, one past the last index, is returned.
size_t ActionNamed(std::string_view name) {
    const auto actions = KeyChoices::Actions();
    for (size_t i = 0; i < actions.size(); ++i)
        if (actions[i].name == name) return i;
    ADD_FAILURE() << "no action " << name;
    return actions.size();
}

// The log is captured from before any key is read, so a test can count the lines that reading
// produces.
struct Keys : ::testing::Test {
    rv::MemoryPrefsStore store;
    rv::ScopedPrefs current{store};
    rv::LogCapture log;
    static void Store(std::string_view action, std::string_view value) {
        GC::SetStringGameKeyValue(ControlSettings::keyBindingKeyPrefix + std::string(action), value);
    }
};

TEST_F(Keys, AStoredValueThatIsNoKeyToPlayWithFallsBackToTheDefaultWithOneLine) {
    struct Case {
        const char* stored;
        SDL_Scancode read;
        int lines;
    };
    // Each value is stored for jump, whose default is Space, so a refused value must read as
    // Space. The last field is how many lines one reading may log.
    const Case cases[] = {
        {"J", SDL_SCANCODE_J, 0},
        {"Left Shift", SDL_SCANCODE_LSHIFT, 0},
        {"", SDL_SCANCODE_SPACE, 0},  // never chosen
        {"Jupiter", SDL_SCANCODE_SPACE, 1},
        {"Escape", SDL_SCANCODE_SPACE, 1},  // the back key stays the back key
        {"AC Back", SDL_SCANCODE_SPACE, 1},
        {"Left Alt", SDL_SCANCODE_SPACE, 1},  // Alt frees the pointer
        {"\xff\xfe", SDL_SCANCODE_SPACE, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stored);
        // Cleared for each case, so that the counts do not add up over the table.
        log.Clear();
        Store("jump", k.stored);
        EXPECT_EQ(KeyChoices::Read().KeyOf(ActionNamed("jump")), k.read);
        EXPECT_EQ(log.Count("[Keys]"), k.lines);
        EXPECT_EQ(KeyChoices::Read(/*report=*/false).KeyOf(ActionNamed("jump")), k.read);
        EXPECT_EQ(log.Count("[Keys]"), k.lines) << "a screen reading them again says nothing";
    }
    // The log was last cleared for the final case, the one with the unprintable bytes, so that
    // case has to stay last for this check to mean anything.
    EXPECT_FALSE(log.Contains("\xff")) << "what is logged of a stored value is printable";
}

TEST_F(Keys, TwoActionsStoredOnOneKeyKeepItForTheFirstAndNoKeyIsShared) {
    // Jump takes C first. Reload finds it gone and returns to its own R. Crouch has nothing stored
    // and its default C is taken, so it ends with no key. Only reload's clash is between two
    // stored values, hence one line.
    Store("jump", "C");    // crouch's own key
    Store("reload", "C");  // and again
    const KeyChoices keys = KeyChoices::Read();
    EXPECT_EQ(keys.KeyOf(ActionNamed("jump")), SDL_SCANCODE_C);
    EXPECT_EQ(keys.KeyOf(ActionNamed("reload")), SDL_SCANCODE_R);
    EXPECT_EQ(keys.KeyOf(ActionNamed("crouch")), SDL_SCANCODE_UNKNOWN) << "its key went to jump";
    EXPECT_EQ(log.Count("stored for two actions"), 1);
    // An insert that reports false means a key was met twice. Actions without a key are left out,
    // since several may share that state.
    std::set<SDL_Scancode> seen;
    for (size_t i = 0; i < KeyChoices::Actions().size(); ++i)
        if (keys.KeyOf(i) != SDL_SCANCODE_UNKNOWN) {
            EXPECT_TRUE(seen.insert(keys.KeyOf(i)).second) << i;
        }
}

TEST_F(Keys, ChoosingATakenKeySwapsAndTheChoiceIsStoredByName) {
    KeyChoices keys;
    EXPECT_TRUE(keys.Choose(ActionNamed("jump"), SDL_SCANCODE_C));
    EXPECT_EQ(keys.KeyOf(ActionNamed("crouch")), SDL_SCANCODE_SPACE);
    // Three choices are refused: a key that is reserved, an action index past the table and a
    // scancode past SDL's range.
    EXPECT_FALSE(keys.Choose(ActionNamed("jump"), SDL_SCANCODE_ESCAPE));
    EXPECT_FALSE(keys.Choose(999, SDL_SCANCODE_J));
    EXPECT_FALSE(keys.Choose(ActionNamed("jump"), static_cast<SDL_Scancode>(SDL_NUM_SCANCODES + 5)));
    keys.Write();
    EXPECT_EQ(GC::GetStringGameKeyValue(ControlSettings::keyBindingKeyPrefix + "jump"), "C");
    EXPECT_EQ(GC::GetStringGameKeyValue(ControlSettings::keyBindingKeyPrefix + "crouch"), "Space");
    // Every action is compared, not just the two that swapped, and the empty log shows that
    // nothing written was refused when read back.
    const KeyChoices back = KeyChoices::Read();
    for (size_t i = 0; i < KeyChoices::Actions().size(); ++i) EXPECT_EQ(back.KeyOf(i), keys.KeyOf(i)) << i;
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Keys, AChosenKeyDoesOnlyItsActionOnTheRig) {
    KeyChoices keys;
    keys.Choose(ActionNamed("jump"), SDL_SCANCODE_E);  // lean right's by default
    keys.Choose(ActionNamed("forward"), SDL_SCANCODE_I);
    // This rig belongs to no world, so nothing ends its frames; the helper below does so after
    // each event.
    rv::InputRig rig;
    keys.ApplyTo(rig);
    auto press = [&](SDL_Scancode key, bool down) {
        rig.HandleEvent(rv::test::KeyEvent(key, down));
        rig.EndFrame(0.016f);
    };
    press(SDL_SCANCODE_E, true);
    EXPECT_TRUE(rig.IsHeld(c::Jump));
    EXPECT_FALSE(rig.IsHeld(c::LeanRight));
    press(SDL_SCANCODE_E, false);
    // Space went to lean right in the swap, so it must no longer jump.
    press(SDL_SCANCODE_SPACE, true);
    EXPECT_FALSE(rig.IsHeld(c::Jump));
    press(SDL_SCANCODE_SPACE, false);
    // Forward took the medical kit's I, and the medical kit forward's W; the arrow still moves.
    EXPECT_EQ(keys.KeyOf(ActionNamed("medicalKit")), SDL_SCANCODE_W);
    press(SDL_SCANCODE_I, true);
    EXPECT_FLOAT_EQ(rig.AxisValue(c::JoystickMoveY), 1.0f);
    // Before a double colon the compiler passes over variables, so this keys is not the KeyChoices
    // object of the same name.
    EXPECT_FALSE(rig.IsHeld(keys::MedicalKit));
    press(SDL_SCANCODE_I, false);
    press(SDL_SCANCODE_UP, true);
    EXPECT_FLOAT_EQ(rig.AxisValue(c::JoystickMoveY), 1.0f);
    press(SDL_SCANCODE_UP, false);
    press(SDL_SCANCODE_W, true);
    // W was given up by forward and now belongs to the medical kit, so it must leave the axis at
    // rest.
    EXPECT_FLOAT_EQ(rig.AxisValue(c::JoystickMoveY), 0.0f);
    EXPECT_TRUE(rig.IsHeld(keys::MedicalKit));
}

}  // namespace
}  // namespace game::test
