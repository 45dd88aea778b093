#pragma once
#include <glm/vec3.hpp>

namespace rv {
class SceneObject;
}

namespace game {

class CharacterDamage;

// Whether the mission is a team match: the team-death-match flag first, then
// the stored mode index 5 (TeamsUp).
bool IsTeamDeathMatch();
bool IsTeamsUp();

// Sends the report of one NPC death through the victim's handles: to the
// team ledger in the team modes, else to the mission's kill accounting. `attacker` is whoever dealt
// the lethal hit (null for a blast without an owner).
void ReportDeath(CharacterDamage& victim, rv::SceneObject* attacker, bool isPlayer, bool isExplosion);

}  // namespace game
