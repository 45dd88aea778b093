/*
 * Plays one named pose in a running mission, in two timed steps. AttachIfAsked creates the stager
 * only for a known pose in a run with an input rig. OnFrame then hands out a weapon if the pose
 * needs one, and later presses the button or deals the damage, with m_step keeping each step to a
 * single run.
 */
#include "game/mission/ShotStager.h"

#include "engine/input/ControlNames.h"
#include "engine/input/InputRig.h"
#include "engine/runtime/LaunchSettings.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "game/combat/FPSPlayer.h"
#include "game/mission/GamePlayController.h"

namespace game {

namespace controls = rv::controls;

ShotStager* ShotStager::AttachIfAsked(rv::World& world) {
    const std::string pose = rv::LaunchSettings::Read(world, "pose");
    if (pose.empty()) return nullptr;
    if (pose != "aim" && pose != "scope" && pose != "grenade" && pose != "hurt" && pose != "pause") {
        rv::Log::Warning("[Pose] Unknown pose '" + pose +
                         "' (aim, scope, grenade, hurt or pause); the mission plays as usual.");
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

// The source made here marks the presses as the script's own, and Press needs it.
void ShotStager::OnFirstFrame() {
    m_source = rv::MakeSource(rv::SourceKind::Script, 0x5407, 1);
}

void ShotStager::Press(std::string_view button) {
    if (rv::InputRig* rig = GetWorld().GetSubsystem<rv::InputRig>()) {
        // Down and up in one call make a tap, so no button is left held by this source.
        rig->Controls().Hold(button, m_source, true);
        rig->Controls().Hold(button, m_source, false);
    }
}

void ShotStager::OnFrame() {
    const float t = GetTime().sinceSceneLoad();
    GamePlayController* controller = GetWorld().FindComponent<GamePlayController>(true);
    FPSPlayer* player = FPSPlayer::Find(GetWorld());
    // The step doesn't advance until both exist; if they come late, the two steps run on
    // successive frames.
    if (!controller || !player) return;
    // With the default startAfter of 2.5 the weapon comes at 1.3 s and the action at 2.5 s.
    if (m_step == 0 && t >= startAfter - 1.2f) {
        // The pistol for the sights; every other pose keeps the mode's weapon.
        if (pose == "aim") controller->GiveWeapon(GameWeapons::pistol_M1911);
        if (pose == "scope") controller->GiveWeapon(GameWeapons::sniper_Blaser_R93);
        m_step = 1;
    } else if (m_step == 1 && t >= startAfter) {
        if (pose == "aim" || pose == "scope") Press(controls::Zoom);
        if (pose == "grenade") Press(controls::ThrowGrenade);
        // This pose skips the rig and damages the player directly.
        if (pose == "hurt") player->ApplyDamage(25.0f, nullptr, false);
        if (pose == "pause") Press(controls::Pause);
        m_step = 2;
    }
}

}  // namespace game
