#include "game/mission/TeamMatch.h"

#include "game/teams/MemberItem.h"

namespace game {

namespace {

bool Valid(const std::vector<TDMMemberStats>& team, int i) {
    return i >= 0 && i < static_cast<int>(team.size());
}

void Credit(std::vector<TDMMemberStats>& killers, int killerID, std::vector<TDMMemberStats>& victims,
            int killedID) {
    if (Valid(killers, killerID)) ++killers[static_cast<size_t>(killerID)].kills;
    if (Valid(victims, killedID)) ++victims[static_cast<size_t>(killedID)].deaths;
}

}  // namespace

void TeamMatch::Begin(bool freshMatch) {
    // A match starts from clean tallies (a restart of a death match, or a
    // new TeamsUp match, would otherwise carry the last one's); TeamsUp
    // keeps them over its rounds.
    if (freshMatch)
        for (auto* team : {&m_teamA, &m_teamB})
            for (TDMMemberStats& m : *team) m.kills = m.deaths = 0;
    m_slotsA.assign(m_teamA.size(), {});
    m_slotsB.assign(m_teamB.size(), {});
    m_watchA.assign(m_teamA.size(), {});
    m_watchB.assign(m_teamB.size(), {});
}

std::string TeamMatch::StatusText() const {
    if (m_scoreA == m_scoreB) return "Match Drawn";
    return m_scoreA > m_scoreB ? "Victory" : "Defeated";
}

void TeamMatch::CreditA(int killerID, int killedID) {
    Credit(m_teamA, killerID, m_teamB, killedID);
}

void TeamMatch::CreditB(int killerID, int killedID) {
    Credit(m_teamB, killerID, m_teamA, killedID);
}

bool TeamMatch::NoteDeathForSound(int every) {
    if (++m_deathsForSound < every) return false;
    m_deathsForSound = 0;
    return true;
}

}  // namespace game
