#pragma once
#include <cstdint>

namespace game {

// Scene-object layers and tags the combat layer relies on. The player's
// weapon only damages characters whose colliders sit on the NPC layer, and
// guarded spots and pickups recognise body parts and the player by tag.
namespace combat_layers {
inline constexpr int kWorld = 0;
inline constexpr int kUnshootable = 2;   // effects, decals, trigger volumes nobody shoots
inline constexpr int kFirstPerson = 9;   // the first-person weapon and arms
inline constexpr int kPlayer = 11;       // the player's own capsule
inline constexpr int kNpc = 13;          // every NPC collider: body parts and the root capsule
inline constexpr int kDeadBody = 14;     // what is left of a character after its death
inline constexpr int kWorldWidgets = 5;  // name plates and health bars over characters

constexpr uint32_t Bit(int layer) {
    return (layer >= 0 && layer < 32) ? (1u << layer) : 0u;
}

// What the player's bullets and the aim ray can hit: everything but the
// player, the first-person layer, effects and the dead.
inline constexpr uint32_t kPlayerBulletMask =
    ~(Bit(kPlayer) | Bit(kFirstPerson) | Bit(kUnshootable) | Bit(kDeadBody) | Bit(kWorldWidgets));
// What an NPC's shots can hit: the world, the player and other NPCs.
inline constexpr uint32_t kNpcBulletMask =
    ~(Bit(kFirstPerson) | Bit(kUnshootable) | Bit(kDeadBody) | Bit(kWorldWidgets));
// What blocks an NPC's view: the world only (characters do not hide each other).
inline constexpr uint32_t kSightBlockMask =
    ~(Bit(kPlayer) | Bit(kNpc) | Bit(kFirstPerson) | Bit(kUnshootable) | Bit(kDeadBody) | Bit(kWorldWidgets));
}  // namespace combat_layers

inline constexpr const char* kFleshTag = "Flesh";
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kNpcManagerName = "NPC Manager";

}  // namespace game
