#pragma once
#include "engine/runtime/Sequence.h"
#include "game/core/GameEnums.h"
#include "game/mission/MissionPhase.h"

namespace game {

class GamePlayController;
struct MissionWiring;

// The mission's phase and the result it ends in, and a level's ending: the
// banner, the result screen and the progress stored. Each step happens once:
// a kill reported during the closing waits must not start a second ending.
class MissionOutcome {
  public:
    // The mission it is part of, whose sequences, scene wiring and tally it
    // uses; the mission owns the outcome and outlives it.
    void Attach(GamePlayController& mission);

    // A level ends in `outcome`, unless it has ended already.
    void StartOutcome(MissionState outcome);
    rv::Sequence MissionComplete();
    rv::Sequence MissionFailedSequence();
    void InitUIAccordingToMissionState(MissionState state);
    void UnlockNextLevel();

    MissionPhase Phase() const { return m_phase; }
    bool IsOver() const { return m_phase == MissionPhase::completing || m_phase == MissionPhase::failing; }
    bool IsRoundOver() const { return m_phase >= MissionPhase::roundOver; }
    bool IsMatchOver() const { return m_phase >= MissionPhase::matchOver; }
    MissionState Result() const {
        return m_phase == MissionPhase::completing ? MissionState::completed
               : m_phase == MissionPhase::failing  ? MissionState::failed
                                                   : MissionState::none;
    }

    // A level's ending: false when the mission has already ended.
    bool End(MissionState result) {
        if (IsOver()) return false;
        Settle(result);
        return true;
    }
    // A TeamsUp round is decided: false when it already was.
    bool EndRound() {
        if (IsRoundOver()) return false;
        m_phase = MissionPhase::roundOver;
        return true;
    }
    // A team match has ended, its result still to show: false when it already had.
    bool EndMatch() {
        if (IsMatchOver()) return false;
        m_phase = MissionPhase::matchOver;
        return true;
    }
    // The result is known; a team match settles it after it has ended.
    void Settle(MissionState result) {
        m_phase = result == MissionState::completed ? MissionPhase::completing : MissionPhase::failing;
    }

  private:
    GamePlayController* m_mission = nullptr;
    const MissionWiring* m_scene = nullptr;
    MissionPhase m_phase = MissionPhase::playing;
};

}  // namespace game
