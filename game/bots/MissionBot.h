#pragma once
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/ControlSet.h"
#include "engine/input/InputSource.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Sequence.h"
#include "game/combat/PlayerView.h"

namespace rv {
class InputRig;
class World;
}  // namespace rv

namespace game {

class GamePlayController;
class WeaponBehavior;

// The autoplay bot of a mission. It plays with the same touch-input rig a
// player uses (a script source: the move stick, mouse look, fire, zoom and
// reload) and with the HUD's buttons: it walks the navigation mesh, turns to
// the enemies it can see (leading a walker, down the sights when far), fires,
// reloads, uses a medical kit when hurt,
// collects drops, opens the loot box and shoots reward boxes. When the result
// screen shows it takes the double reward when a video is offered, as a
// player after the most gold would, then prints one JSON line (mode, level,
// map, outcome, kills, headshots, gold before and after as the store holds
// it, seconds of game time) and ends the run.
// A mission that cannot be played ends it at once with the outcome "error",
// the reason, and a non-zero exit code.
// Verbose, it also prints the mission's progress as it plays.
class MissionBot : public rv::Component {
  public:
    bool verbose = false;
    bool printResult = true;    // the JSON line on stdout
    float timeLimit = 1200.0f;  // seconds of game time before it gives up
    // On the road through the menus: after the line, press the result
    // screen's continue (or, after a failure, its main-menu button) instead
    // of ending the run.
    bool continueAfterResult = false;
    static constexpr float kResultReadingSeconds = 1.5f;
    // Real seconds the result screen stays up before the run ends (a window's watcher).
    float holdResultSeconds = 0.0f;

    // Puts a bot into the loaded scene when it is a gameplay scene.
    static MissionBot* AttachIfGameplayScene(rv::World& world, bool verbose, float holdResultSeconds = 0.0f);

    bool Finished() const { return m_finished; }
    const std::string& ResultLine() const { return m_resultLine; }

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

  private:
    struct Target {
        rv::Ref<rv::SceneObject> object;
        glm::vec3 point{0.0f};
        glm::vec3 velocity{0.0f};  // how the point moves, for leading a walker
        float distance = 0.0f;
        float halfWidth = 0.3f;  // metres either side of the point that still hit
    };

    bool Bind();
    void Progress();
    void Finish(const std::string& outcome, const std::string& error = {});
    bool CanSee(const glm::vec3& point, const rv::SceneObject& owner) const;
    // The enemy it last shot at while it stays in sight (finishing the wounded
    // one first), else the nearest in sight. Through a scope the head comes
    // first: one hit there does what three to the chest do.
    std::optional<Target> ChooseTarget(bool headFirst) const;
    // Somewhere to walk to: a drop, the loot box, an enemy, a reward box.
    struct Goal {
        rv::Ref<rv::SceneObject> object;
        glm::vec3 position{0.0f};
    };
    std::optional<Goal> MovementGoal() const;
    // The goal it walks to, kept until it is reached, gone, or shown out of
    // reach (no step nearer for a while): switching at every frame between
    // two goals in turn circles on one spot.
    std::optional<glm::vec3> HeldGoal();
    bool StillWanted(const rv::SceneObject& object) const;
    bool MayWalk() const;
    // The super power's button, pressed when ready against the boss or when hurt.
    void UseSuperPowerOn(const Target& target);
    // A barrel worth shooting from where it stands: one not yet set off, far
    // enough that its blast does not reach, and with no companion beside it.
    bool SafeToShoot(const rv::SceneObject& barrel, float blastRadius) const;
    // The nearest explosive about to go off (a barrel in sight, a grenade)
    // whose blast would reach the bot.
    std::optional<glm::vec3> BlastNear() const;
    // Turns the view toward `point` with the mouse; returns the angle off, in degrees.
    float AimAt(const glm::vec3& point);
    // Walks the navigation route; blocked on the way (a post the route
    // grazes), it jumps and steps aside, to one side then the other.
    void WalkToward(const glm::vec3& goal);
    void StepAwayFrom(const glm::vec3& danger);
    // Down the sights for a far target, back to the hip for a near one or none.
    void SteadyAim(WeaponBehavior* weapon, const Target* target);
    void Press(std::string_view button);
    void ReleaseAll();
    // The controls the bot plays every frame, found once in the rig's set.
    struct Hands {
        const rv::ControlSet* set = nullptr;
        rv::ButtonHandle fire;
        rv::AxisHandle moveX, moveY, mouseX, mouseY;
    };
    const Hands& HandsOn(rv::ControlSet& set);
    // The stick of the legs, in the player's frame (right, forward).
    void Stick(rv::ControlSet& set, float right, float forward);
    rv::Sequence LeaveResultScreen();
    // True while the result screen's double reward is asked for and not yet paid.
    bool AwaitingDoubleReward(GamePlayController& controller);

    rv::Ref<GamePlayController> m_controller;
    rv::Ref<rv::SceneObject> m_focus;  // the enemy last aimed at
    RoleHandle<PlayerView> m_player;
    rv::InputSource m_source = 0;
    Hands m_hands;
    int m_goldBefore = 0;
    bool m_finished = false;
    std::string m_resultLine;
    int m_lastKills = 0;
    int m_lastWave = 0;
    static constexpr double kTeamResultSettle = 2.8;  // the team result's rows slide in over 2.4 s
    double m_resultShownAt = -1.0;
    // The double reward: when the result first showed (real time), when it was pressed.
    double m_rewardSeenAt = -1.0;
    double m_rewardAskedAt = -1.0;
    int m_goldAtAsk = 0;
    static constexpr double kDoubleRewardPatience = 15.0;  // real seconds for the video to pay
    double m_nextKitTime = 0.0;
    double m_nextAimToggle = 0.0;
    std::vector<glm::vec3> m_route;  // corners of the walk under way
    size_t m_routeIndex = 0;
    glm::vec3 m_routeGoal{0.0f};
    double m_replanAt = 0.0;
    std::optional<Goal> m_goal;
    float m_goalNearest = 0.0f;  // the nearest it has come to the held goal
    double m_goalNearestAt = 0.0;
    std::vector<rv::Ref<rv::SceneObject>> m_outOfReach;  // goals given up
    double m_stuckSince = 0.0;
    glm::vec3 m_stuckFrom{0.0f};
    double m_lastWalk = -1.0;  // when WalkToward last ran: a pause is no block
    double m_asideUntil = 0.0;
    glm::vec3 m_aside{0.0f};
    float m_asideSign = 1.0f;
    float m_strafe = 1.0f;
    double m_nextStrafeFlip = 0.0;
    double m_quitAt = 0.0;
    bool m_continuing = false;  // leaving the result screen for the menus
};

}  // namespace game
