// A mission played with the keyboard and the mouse, through the event pump.
#include "engine/input/ControlNames.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetRect.h"
#include "game/combat/FPSPlayer.h"
#include "game/controls/KeyChoices.h"
#include "game/mission/MissionInput.h"
#include "tests/engine/input/InputTestSupport.h"
#include "tests/game/mission/PumpedMission.h"

namespace game::test {
namespace {

struct DesktopMission : PumpedMission {
    // Gives -1 when the controls or their opacity group are missing, a value that can be mistaken
    // neither for hidden (0) nor for shown (1).
    float TouchOpacity() const {
        const rv::SceneObject* touch = game.Find("TouchControls");
        const rv::OpacityGroup* group = touch ? touch->Get<rv::OpacityGroup>() : nullptr;
        return group ? group->opacity : -1.0f;
    }
};

TEST_F(DesktopMission, KeysAndMouseHideTheTouchControlsAndATouchBringsThemBack) {
    OpenMission();
    ASSERT_TRUE(rig.IsPointerLocked());
    ASSERT_FLOAT_EQ(TouchOpacity(), 1.0f);

    Push(rv::test::KeyEvent(SDL_SCANCODE_W, true));
    Push(rv::test::MouseMotion(12, -3));
    game.StepFrames(2);
    EXPECT_FLOAT_EQ(TouchOpacity(), 0.0f);
    EXPECT_TRUE(rig.IsHeld(rv::controls::Forward));
    // The release is stepped as well, because the controls must stay hidden with no key held down.
    Push(rv::test::KeyEvent(SDL_SCANCODE_W, false));
    game.StepFrames(2);
    EXPECT_FLOAT_EQ(TouchOpacity(), 0.0f) << "they stay hidden between two keys";

    // A thumb on the look pad: the controls are back, and it already looks.
    Finger(SDL_FINGERDOWN, 0.75f, 0.6f);
    game.StepFrames(1);
    EXPECT_FLOAT_EQ(TouchOpacity(), 1.0f);
    Finger(SDL_FINGERUP, 0.75f, 0.6f);
    // The finger is lifted in the same batch of events, before the click, so the mouse is the last
    // device used and the controls hide again within one frame.
    Push(rv::test::MouseButton(SDL_BUTTON_LEFT, true));
    game.StepFrames(1);
    EXPECT_TRUE(rig.IsHeld(rv::controls::Fire));
    EXPECT_FLOAT_EQ(TouchOpacity(), 0.0f);
}

TEST_F(DesktopMission, TheMedicalKitsKeyUsesOneAndAChosenKeyTakesItsPlace) {
    for (const SDL_Scancode key : {SDL_SCANCODE_I, SDL_SCANCODE_J}) {
        SCOPED_TRACE(SDL_GetScancodeName(key));
        // The first pass uses the key as it comes, I; the second binds J before the mission opens
        // and expects the same effect from it.
        if (key != SDL_SCANCODE_I) {
            KeyChoices keys;
            // Choose takes the position in the action list, so the medical kit's row is found by
            // its control instead of by a fixed number.
            for (size_t i = 0; i < KeyChoices::Actions().size(); ++i)
                if (KeyChoices::Actions()[i].control == keys::MedicalKit) keys.Choose(i, key);
            keys.ApplyTo(rig);
        }
        OpenMission();
        GameConfiguration::SetintegerGameValue(GameConfiguration::gameMedicalKit, 2);
        FPSPlayer* player = FPSPlayer::Find(world);
        ASSERT_NE(player, nullptr);
        // Half health leaves the kit something to heal, so its effect can be measured.
        player->hitPoints = player->maximumHitPoints * 0.5f;
        Push(rv::test::KeyEvent(key, true));
        // Press and release arrive before the same frame, and the tap still has to count. Two
        // frames are stepped, and the count going from 2 to 1 shows that it used one kit, not one
        // per frame.
        Push(rv::test::KeyEvent(key, false));
        game.StepFrames(2);
        EXPECT_EQ(GameConfiguration::GetGameIntegerGameValue(GameConfiguration::gameMedicalKit), 1);
        EXPECT_GT(player->hitPoints, player->maximumHitPoints * 0.5f);
    }
}

TEST_F(DesktopMission, WithAltHeldAClickOnADrawnButtonIsThatButtonNeverAShot) {
    OpenMission();
    const rv::SceneObject* pause = game.Find("btn_Pause");
    ASSERT_NE(pause, nullptr);
    const glm::vec2 at = pause->Get<rv::WidgetRect>()->ScreenRect().Center();
    // Widgets measure y from the bottom and the mouse from the top. On a screen 720 high, a button
    // centred at y 680 is clicked at 40.
    const int x = static_cast<int>(at.x), y = static_cast<int>(game.UI().Screen().size.y - at.y);

    Push(rv::test::KeyEvent(SDL_SCANCODE_LALT, true));
    // Alt has to take effect before the click, since it is what frees the pointer to reach the
    // button.
    game.StepFrames(2);
    EXPECT_FALSE(rig.IsPointerLocked());
    EXPECT_TRUE(rig.IsPointerVisible());
    Push(rv::test::MouseButton(SDL_BUTTON_LEFT, true, x, y));
    game.StepFrames(1);
    EXPECT_FALSE(rig.IsHeld(rv::controls::Fire));
    Push(rv::test::MouseButton(SDL_BUTTON_LEFT, false, x, y));
    // Alt goes up after the mouse button, so the whole click happens while it is held.
    Push(rv::test::KeyEvent(SDL_SCANCODE_LALT, false));
    game.StepFrames(2);
    EXPECT_TRUE(PauseShown());
    EXPECT_FALSE(rig.IsPointerLocked()) << "the pause screen keeps it free";
}

TEST_F(DesktopMission, ThePauseScreenListsTheKeysOrThePadsButtonsForWhatIsInUse) {
    OpenMission();
    // Joins heading and presses into one string, so a single comparison covers both. A panel that
    // is missing or switched off in the tree reads as "(none)".
    auto listed = [&]() -> std::string {
        const rv::SceneObject* panel = game.Find("pnl_Keys");
        if (!panel || !panel->IsOnInTree()) return "(none)";
        const rv::SceneObject* presses = game.Find("txt_KeysPresses");
        return game.Find("txt_KeysHeading")->Get<rv::Text>()->text + ": " + presses->Get<rv::Text>()->text;
    };
    // Pauses with the device under test, reads the list while the pause screen is up, then
    // resumes, so that the next device starts from a running mission.
    auto pauseWith = [&](SDL_Event down, SDL_Event up) {
        Push(down);
        Push(up);
        game.StepFrames(2);
        EXPECT_TRUE(PauseShown());
        const std::string shown = listed();
        GamePlayController::Instance()->OnResume();
        game.StepFrames(2);
        return shown;
    };
    const std::string keys =
        pauseWith(rv::test::KeyEvent(SDL_SCANCODE_P, true), rv::test::KeyEvent(SDL_SCANCODE_P, false));
    // rfind with position 0 can match at the start only, so this checks how the text begins and
    // leaves the rest of the list free.
    EXPECT_EQ(keys.rfind("KEYS: W S A D\n", 0), 0u) << keys;
    EXPECT_NE(keys.find("SPACE"), std::string::npos) << keys;

    const std::string pad = pauseWith(rv::test::PadButton(1, SDL_CONTROLLER_BUTTON_START, true),
                                      rv::test::PadButton(1, SDL_CONTROLLER_BUTTON_START, false));
    EXPECT_EQ(pad.rfind("GAMEPAD: LEFT STICK\n", 0), 0u) << pad;

    // A player on a touch screen: nothing to list.
    Finger(SDL_FINGERDOWN, 0.75f, 0.6f);
    Finger(SDL_FINGERUP, 0.75f, 0.6f);
    game.StepFrames(1);
    // Paused by a direct call, because a key or a pad button would itself become the device in use
    // and bring the list back.
    GamePlayController::Instance()->OnPause();
    game.StepFrames(1);
    EXPECT_EQ(listed(), "(none)");
}

}  // namespace
}  // namespace game::test
