/*
 * Zeroes a walker's speeds and jump height on disable, and writes the saved values back on the
 * next enable.
 */
#include "game/mission/MovementLock.h"

#include "game/character/FPSWalker.h"

namespace game {

void MovementLock::Save() {
    FPSWalker* legs = walker.Get();
    // Only the first call stores anything, so the zeros written by OnDisabled can't replace the
    // real speeds.
    if (!legs || m_saved) return;
    m_walk = legs->walkSpeed;
    m_sprint = legs->sprintSpeed;
    m_crouch = legs->crouchSpeed;
    m_jump = legs->jumpHeight;
    m_saved = true;
}

void MovementLock::OnCreated() { Save(); }

void MovementLock::OnEnabled() {
    FPSWalker* legs = walker.Get();
    // An enable with no lock before it leaves the legs alone.
    if (!legs || !m_locked) return;
    legs->walkSpeed = m_walk;
    legs->sprintSpeed = m_sprint;
    legs->crouchSpeed = m_crouch;
    legs->jumpHeight = m_jump;
    m_locked = false;
}

void MovementLock::OnDisabled() {
    FPSWalker* legs = walker.Get();
    if (!legs) return;
    Save();
    legs->walkSpeed = legs->sprintSpeed = legs->crouchSpeed = legs->jumpHeight = 0.0f;
    legs->ZeroInput();
    m_locked = true;
}

}  // namespace game
