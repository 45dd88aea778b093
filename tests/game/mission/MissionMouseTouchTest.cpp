// With mouseTouch the mouse's left button is one finger on the mission's
// touch controls and buttons.
#include <glm/geometric.hpp>

#include "engine/input/ControlNames.h"
#include "engine/input/TouchStick.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetRect.h"
#include "game/combat/FPSPlayer.h"
#include "tests/engine/input/InputTestSupport.h"
#include "tests/game/mission/PumpedMission.h"

namespace game::test {
namespace {

struct MouseTouchMission : PumpedMission {
    // The setting is handed to the base fixture as the game is built, so it holds before any
    // mission opens.
    MouseTouchMission() : PumpedMission({{"mouseTouch", "1"}}) {}
    // Widget space (bottom left at 0,0) to the window's mouse coordinates.
    glm::ivec2 MouseAt(glm::vec2 widgets) {
        // The x carries over and the y is flipped: on a screen 720 high, widget y 100 becomes
        // mouse y 620. Fractions are cut off.
        return {static_cast<int>(widgets.x), static_cast<int>(game.UI().Screen().size.y - widgets.y)};
    }
};

TEST_F(MouseTouchMission, ALeftDragOnTheStickWalksAndAPressOnPausePauses) {
    OpenMission();
    EXPECT_TRUE(rig.MouseAsFinger());
    EXPECT_FALSE(rig.IsPointerLocked()) << "the pointer stays free while playing";
    FPSPlayer* player = FPSPlayer::Find(world);
    ASSERT_NE(player, nullptr);
    const glm::vec3 start = player->Position();

    const rv::TouchStick* stick = game.Find("TouchMoveStick")->Get<rv::TouchStick>();
    const glm::ivec2 from = MouseAt(stick->StickArea().Center());
    Push(rv::test::MouseButton(SDL_BUTTON_LEFT, true, from.x, from.y));
    // The press gets a frame of its own before the drag, so the stick is held before the pointer
    // moves.
    game.StepFrames(1);
    // Mouse y grows downwards, so 150 less is a drag up the screen, which the stick reads as
    // forward.
    Push(rv::test::MouseMotion(0, -150, from.x, from.y - 150));
    // 60 frames with the button held give the player time to cover the distance checked after the
    // release.
    game.StepFrames(60);
    EXPECT_GT(rig.AxisValue(rv::controls::JoystickMoveY), 0.5f);
    EXPECT_FALSE(rig.IsHeld(rv::controls::Fire)) << "the left button is a finger, not the trigger";
    Push(rv::test::MouseButton(SDL_BUTTON_LEFT, false, from.x, from.y - 150));
    game.StepFrames(1);
    EXPECT_GT(glm::distance(player->Position(), start), 1.0f);
    // One frame after the release the stick is back at rest; otherwise the player would walk on.
    EXPECT_FLOAT_EQ(rig.AxisValue(rv::controls::JoystickMoveY), 0.0f);

    const glm::ivec2 pause = MouseAt(game.Find("btn_Pause")->Get<rv::WidgetRect>()->ScreenRect().Center());
    Push(rv::test::MouseButton(SDL_BUTTON_LEFT, true, pause.x, pause.y));
    Push(rv::test::MouseButton(SDL_BUTTON_LEFT, false, pause.x, pause.y));
    game.StepFrames(2);
    EXPECT_TRUE(PauseShown());
}

}  // namespace
}  // namespace game::test
