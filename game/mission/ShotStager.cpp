/*
 * Stages one named situation in a running mission, chosen by the launch setting "pose".
 * AttachIfAsked checks the name and adds the component to the world; OnFirstFrame then makes the
 * input source that Press uses. OnFrame works through two timed steps, first the weapon a pose
 * needs and then its action, and afterwards does nothing. Actions go through simulated button
 * presses, direct calls on the mission or player, or a spawned line-up.
 */
#include "game/mission/ShotStager.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <iterator>

#include "engine/input/ControlNames.h"
#include "engine/input/InputRig.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/LaunchSettings.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "game/combat/AI.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/NPCAttack.h"
#include "game/combat/NpcTemplates.h"
#include "game/mission/GamePlayController.h"

namespace game {

namespace controls = rv::controls;

// Returns null when no pose is set, the name is unknown or the input rig is absent, and then
// creates nothing.
ShotStager* ShotStager::AttachIfAsked(rv::World& world) {
    const std::string pose = rv::LaunchSettings::Read(world, "pose");
    if (pose.empty()) return nullptr;
    if (pose != "aim" && pose != "scope" && pose != "grenade" && pose != "hurt" && pose != "pause" &&
        pose != "won" && pose != "failed" && ShotStager::CastDistance(pose) <= 0.0f) {
        rv::Log::Warning(
            "[Pose] Unknown pose '" + pose +
            "' (aim, scope, grenade, hurt, pause, won, failed, cast5, cast20 or cast60); the mission plays "
            "as usual.");
        return nullptr;
    }
    if (!world.GetSubsystem<rv::InputRig>()) {
        rv::Log::Warning("[Pose] The pose needs the touch-input rig; this run has none.");
        return nullptr;
    }
    auto& stager = world.CreateObject("ShotStager").Add<ShotStager>();
    stager.pose = pose;
    return &stager;
}

// Zero means the name is not a line-up; both the name check and OnFrame rely on that.
float ShotStager::CastDistance(std::string_view pose) {
    if (pose == "cast5") return 5.0f;
    if (pose == "cast20") return 20.0f;
    if (pose == "cast60") return 60.0f;
    return 0.0f;
}

void ShotStager::LineUpCast(const FPSPlayer& player, const GamePlayController& mission, float distance) {
    // Every kind of soldier, friend and foe, side by side across the
    // player's view, standing still and facing the player.
    static constexpr NpcKind kinds[] = {NpcKind::Enemy,     NpcKind::Gunner,   NpcKind::Boss,
                                        NpcKind::Companion, NpcKind::TeamABot, NpcKind::TeamBBot};
    const rv::SceneObject& body = player.Object();
    glm::vec3 ahead = body.Forward();
    ahead.y = 0.0f;
    // Someone looking straight up or down has almost no horizontal direction, and normalizing that
    // would give unusable numbers, so a fixed direction is used.
    if (glm::length(ahead) < 1e-3f) ahead = {0.0f, 0.0f, -1.0f};
    ahead = glm::normalize(ahead);
    // Ahead turned a quarter circle on the level: ahead (0, 0, -1) gives side (1, 0, 0).
    const glm::vec3 side(-ahead.z, 0.0f, ahead.x);
    const glm::quat facing = glm::quatLookAt(-ahead, glm::vec3(0.0f, 1.0f, 0.0f));
    // A little over a shoulder's width apart up close, wider far off.
    const float spacing = 0.9f + distance * 0.05f;
    rv::PhysicsWorld* physics = GetWorld().GetSubsystem<rv::PhysicsWorld>();
    const size_t count = std::size(kinds);
    for (size_t i = 0; i < count; ++i) {
        // Centres the row on the view. At 5 metres the spacing is 1.15, so the six figures run
        // from -2.875 to 2.875.
        const float across = (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * spacing;
        // The player's height is only a first guess. The ray starts 30 metres above it and reaches
        // 30 below; if it hits nothing, the guess stands.
        glm::vec3 at = body.Position() + ahead * distance + side * across;
        // On whatever floor is there: the ground, a roof, a step.
        if (physics)
            if (auto hit = physics->RayTest(at + glm::vec3(0.0f, 30.0f, 0.0f), {0.0f, -1.0f, 0.0f}, 60.0f,
                                            rv::LayerMask{1}))
                at.y = hit->point.y;
        // The companion as the mission makes it, with its name over it.
        const auto& companions = mission.Wiring().playerCompanions;
        const rv::Template npcTemplate = kinds[i] == NpcKind::Companion && !companions.empty()
                                             ? companions.front()
                                             : MakeNpcTemplate(kinds[i]);
        rv::SceneObject& npc = GetWorld().Spawn(npcTemplate, at, facing);
        // With its behaviour, attack and navigation components off, a figure neither fights nor
        // walks out of line. Each is looked up separately and skipped if absent.
        if (AI* ai = npc.Get<AI>()) ai->SetEnabled(false);
        if (NPCAttack* attack = npc.Get<NPCAttack>()) attack->SetEnabled(false);
        if (rv::NavAgent* agent = npc.Get<rv::NavAgent>()) agent->SetEnabled(false);
    }
}

void ShotStager::Win(GamePlayController& mission) {
    // The way the mission ends itself: its own closing sequence, then its result.
    if (mission.IsTeamMode())
        mission.StartSequence(mission.TDMCompleted());
    else
        mission.StartOutcome(MissionState::completed);
}

void ShotStager::OnFirstFrame() {
    m_source = rv::MakeSource(rv::SourceKind::Script, 0x5407, 1);
}

void ShotStager::Press(std::string_view button) {
    if (rv::InputRig* rig = GetWorld().GetSubsystem<rv::InputRig>()) {
        // Pressed and let go in one call, as a tap. Both calls need the same source, or the hold
        // would not be matched by its release.
        rig->Controls().Hold(button, m_source, true);
        rig->Controls().Hold(button, m_source, false);
    }
}

void ShotStager::OnFrame() {
    const float t = GetTime().sinceSceneLoad();
    GamePlayController* controller = GetWorld().FindComponent<GamePlayController>(true);
    FPSPlayer* player = FPSPlayer::Find(GetWorld());
    // Until both exist no step is taken or lost; the steps simply happen later.
    if (!controller || !player) return;
    // With startAfter at 5, the weapon is given at 3.8 seconds and the action follows at 5,
    // leaving time for the change. The else keeps the two steps in separate frames even when both
    // are already due.
    if (m_step == 0 && t >= startAfter - 1.2f) {
        // The pistol for the sights; every other pose keeps the mode's weapon.
        if (pose == "aim") controller->GiveWeapon(GameWeapons::pistol_M1911);
        if (pose == "scope") controller->GiveWeapon(GameWeapons::sniper_Blaser_R93);
        m_step = 1;
    } else if (m_step == 1 && t >= startAfter) {
        if (pose == "aim" || pose == "scope") Press(controls::Zoom);
        if (pose == "grenade") Press(controls::ThrowGrenade);
        if (pose == "hurt") player->ApplyDamage(25.0f, nullptr, false);
        if (pose == "pause") Press(controls::Pause);
        if (pose == "won") Win(*controller);
        if (pose == "failed") controller->OnGameFail();
        if (const float d = CastDistance(pose); d > 0.0f) LineUpCast(*player, *controller, d);
        // No branch matches 2, so damage, presses and spawns happen once.
        m_step = 2;
    }
}

}  // namespace game
