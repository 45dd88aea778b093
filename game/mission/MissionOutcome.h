#pragma once
#include "game/core/GameEnums.h"
#include "game/mission/MissionPhase.h"

namespace game {

// The mission's phase and the result it ends in. Each step happens once: a
// kill reported during the closing waits must not start a second ending.
class MissionOutcome {
  public:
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
    MissionPhase m_phase = MissionPhase::playing;
};

}  // namespace game
