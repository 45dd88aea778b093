// A mission played with the keyboard and the mouse, through the event pump.
#include "engine/input/ControlNames.h"
#include "engine/ui/OpacityGroup.h"
#include "game/mission/MissionInput.h"
#include "tests/engine/input/InputTestSupport.h"
#include "tests/game/mission/PumpedMission.h"

namespace game::test {
namespace {

struct DesktopMission : PumpedMission {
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
    Push(rv::test::KeyEvent(SDL_SCANCODE_W, false));
    game.StepFrames(2);
    EXPECT_FLOAT_EQ(TouchOpacity(), 0.0f) << "they stay hidden between two keys";

    // A thumb on the look pad: the controls are back, and it already looks.
    Finger(SDL_FINGERDOWN, 0.75f, 0.6f);
    game.StepFrames(1);
    EXPECT_FLOAT_EQ(TouchOpacity(), 1.0f);
    Finger(SDL_FINGERUP, 0.75f, 0.6f);
    Push(rv::test::MouseButton(SDL_BUTTON_LEFT, true));
    game.StepFrames(1);
    EXPECT_TRUE(rig.IsHeld(rv::controls::Fire));
    EXPECT_FLOAT_EQ(TouchOpacity(), 0.0f);
}

}  // namespace
}  // namespace game::test
