#pragma once
#include "engine/runtime/Template.h"
#include "game/combat/MissionRoles.h"

namespace game {

// The kinds of NPC the game spawns.
enum class NpcKind {
    Enemy,      // a wave or placed enemy: rifle, set up by SetMyReady
    Boss,       // bigger, tougher, set up by SetMyReady
    Gunner,     // an enemy with a rotary gun (the Galting missions)
    Companion,  // the player's companion: starts on its own, follows the player
    TeamABot,   // a bot of the player's team: starts on its own
    TeamBBot,   // a bot of the other team: set up by SetMyReady
};

// The template of an NPC: a soldier built of primitives with its Animator
// and pose, body-part colliders (head, torso, hips, thighs, shins) on the NPC
// layer tagged "Flesh" with their LocationDamage, the AI, CharacterDamage and
// NPCAttack, a navigation agent, an overhead health bar and a name plate.
// Kinds set up by SetMyReady come with AI, CharacterDamage and NPCAttack
// switched off; the others start on their own. `mission` is where its
// deaths, headshots and team figures are reported (none in a firing range).
rv::Template MakeNpcTemplate(NpcKind kind, const MissionLinks& mission = {});

}  // namespace game
