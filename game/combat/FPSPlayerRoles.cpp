// The player's roles: what the HUD, the bots, the scenes and the mission see
// of it and do to it, without reaching its sibling components themselves.
#include "engine/runtime/World.h"
#include "game/character/FPSWalker.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/InputControl.h"
#include "game/combat/PlayerWeapons.h"
#include "game/combat/SmoothMouseLook.h"
#include "game/combat/WeaponBehavior.h"

namespace game {

RoleHandle<PlayerStatus> PlayerStatus::Find(const rv::World& world) {
    // The FPSPlayer:: qualifier is needed: a bare Find here would name this same function and call
    // itself without end. The player pointer then converts to the role's base class.
    return FPSPlayer::Find(world);
}

RoleHandle<PlayerView> PlayerView::Find(const rv::World& world) {
    return FPSPlayer::Find(world);
}

RoleHandle<PlayerPilot> PlayerPilot::Find(const rv::World& world) {
    return FPSPlayer::Find(world);
}

RoleHandle<PlayerSetup> PlayerSetup::Find(const rv::World& world) {
    return FPSPlayer::Find(world);
}

glm::vec3 FPSPlayer::Position() const {
    return Object().Position();
}

glm::vec3 FPSPlayer::ViewForward() const {
    const rv::SceneObject* cam = mainCamTransform.Get();
    // Without a camera the body's own facing stands in, so callers get a direction either way.
    return cam ? cam->Forward() : Object().Forward();
}

std::optional<LookReading> FPSPlayer::Look() const {
    const SmoothMouseLook* look = MouseLookComponent.Get();
    if (!look) return std::nullopt;
    // The values go in by position, so this order has to match LookReading's own.
    return LookReading{look->rotationX,  look->rotationY,   look->recoilOffset,
                       look->mouseScale, look->sensitivity, look->zoomScale};
}

bool FPSPlayer::Steerable() const {
    return InputComponent.Get() != nullptr;
}

// Only flips the input to manual; the fields keep their last sampled values until Steer overwrites
// some of them.
void FPSPlayer::TakeControls() {
    if (InputControl* input = InputComponent.Get()) input->manual = true;
}

// Manual is set so that the next sampling doesn't replace these fields with the real controls.
// Fields not copied here keep what they held. If this frame's input has already been read, the new
// fireHold counts from the next frame's fire decision.
void FPSPlayer::Steer(const PilotInput& in) {
    InputControl* input = InputComponent.Get();
    if (!input) return;
    input->manual = true;
    input->fireHold = in.fireHold;
    input->firePress = in.firePress;
    input->zoomPress = in.zoomPress;
    input->reloadPress = in.reloadPress;
    input->grenadeHold = in.grenadeHold;
    input->selectWeap3Press = in.selectWeap3Press;
    input->selectWeap9Press = in.selectWeap9Press;
    input->joystickMoveY = in.joystickMoveY;
    input->mouseX = in.mouseX;
    input->mouseY = in.mouseY;
}

void FPSPlayer::ReadLookSensitivity() {
    if (SmoothMouseLook* look = MouseLookComponent.Get()) look->ReadSensitivity();
}

// False means there is no walker and nothing moved.
bool FPSPlayer::Teleport(const glm::vec3& position) {
    FPSWalker* walker = FPSWalkerComponent.Get();
    if (!walker) return false;
    walker->Teleport(position);
    return true;
}

void FPSPlayer::SetLookYaw(float degrees) {
    if (SmoothMouseLook* look = MouseLookComponent.Get()) look->rotationX = degrees;
}

void FPSPlayer::LevelLook() {
    if (SmoothMouseLook* look = MouseLookComponent.Get()) look->Level();
}

void FPSPlayer::EnableLook() {
    if (SmoothMouseLook* look = MouseLookComponent.Get()) look->SetEnabled(true);
}

// Refills the number only: a player already marked dead stays dead.
void FPSPlayer::RestoreHitPoints() {
    hitPoints = maximumHitPoints;
}

void FPSPlayer::SetInvulnerable(bool on) {
    invulnerable = on;
}

void FPSPlayer::Rearm(std::optional<GameWeapons> held) {
    PlayerWeapons* set = PlayerWeaponsComponent.Get();
    if (!set) return;
    // The weapon is marked as owned before InitWeapon, which runs even when no weapon is named or
    // its slot isn't found.
    if (held) {
        const int slot = set->GetWeaponIndex(*held);
        // The size is cast to int because a slot of -1 compared as unsigned would become a huge
        // number.
        if (slot >= 0 && slot < static_cast<int>(set->weaponBehaviors.size()))
            if (WeaponBehavior* w = set->weaponBehaviors[static_cast<size_t>(slot)]) w->haveWeapon = true;
    }
    set->InitWeapon();
}

}  // namespace game
