#pragma once

namespace game {

// Where a mission stands. Levels go from playing straight to completing or
// failing; a team death match passes through matchOver for the second its
// result takes to show; a TeamsUp round is roundOver from its decision until
// the reload, and its last round goes on through matchOver to the result.
// The order matters: every later phase implies the earlier ones are past.
enum class MissionPhase { playing, roundOver, matchOver, completing, failing };

}  // namespace game
