#pragma once
#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Sequence.h"
#include "game/core/GameConfiguration.h"
#include "game/core/GameEnums.h"
#include "game/core/TeamRecords.h"

namespace rv {
class SceneObject;
class Template;
class Text;
class World;
}  // namespace rv

namespace game {

class GamePlayController;
class MemberItem;
struct MissionWiring;

// A team match: the team death match against its clock, and TeamsUp played
// in rounds with a scene reload between them. It lines the teams up, keeps
// every bot after a live opponent, counts the kills in the tallies, the feed
// and the score, and ends the match once.
//
// Who is credited: the damage code reports a kill with the killer's member
// index. A death nobody of the other side dealt (a kill within one team, a
// blast nobody set off) arrives with killer -1: the victim's side still loses
// the member (a death to the victim, a point or a round kill to the other
// side, so a TeamsUp round still ends when a team is wiped), but no member is
// credited with the kill; the feed shows the victim alone.
class TeamMatch {
  public:
    // The mission it is part of, whose sequences, scene wiring and player it
    // uses; the mission owns the match and outlives it.
    void Attach(GamePlayController& mission);

    // The lists the menu handed over, GameConfiguration's own: kills and
    // deaths outlive the round reloads of TeamsUp.
    const std::vector<TDMMemberStats>& TeamA() const { return m_teamA; }
    const std::vector<TDMMemberStats>& TeamB() const { return m_teamB; }
    // A member of team A, or nobody for an index the team does not have.
    TDMMemberStats MemberA(int i) const;
    // The members on the field by index; team A's slot 0 is the player.
    const std::vector<rv::Ref<rv::SceneObject>>& SlotsA() const { return m_slotsA; }
    const std::vector<rv::Ref<rv::SceneObject>>& SlotsB() const { return m_slotsB; }
    // The scoreboard's rows of TeamsUp, in member order.
    const std::vector<rv::Ref<MemberItem>>& RowsA() const { return m_rowsA; }
    const std::vector<rv::Ref<MemberItem>>& RowsB() const { return m_rowsB; }

    int ScoreA() const { return m_scoreA; }
    int ScoreB() const { return m_scoreB; }
    void SetScores(int a, int b) {
        m_scoreA = a;
        m_scoreB = b;
    }
    // "Victory", "Defeated" or "Match Drawn", as team A sees it.
    std::string StatusText() const;
    void ShowScores() const;
    // The seconds left on the death match's clock.
    void SetMatchClock(float seconds) { m_matchClock = seconds; }

    // The match's flow.
    void InitTeamsData();
    rv::Sequence TDMTimer();
    rv::Sequence RoundTimer();
    rv::Sequence WaitBeforeStartMatch();
    rv::Sequence SpawnTeamA();
    rv::Sequence SpawnTeamB();
    rv::Sequence SpawnTeams();
    void SpawnTDMEnemy(int id);
    void SpawnTDMCampanian(int id);
    // A uniform draw among the live members of the side a bot hunts: "E"
    // (enemies) hunt team A, "C" (companions) team B.
    rv::SceneObject* GetMyTarget(const std::string& side);
    void AssignCampanionTarget();
    void StartTeamsUpMode();
    void AssigningTargets();
    void CheckRoundStatus();
    rv::Sequence TeamsRoundComplete(RoundStatus status);
    rv::Sequence TDMCompleted();
    // A member's tally over a TeamsUp match's rounds: "0_Akills" for team A's
    // member 0 (the player), "3_Bdeaths" for team B's member 3.
    static std::string MemberTallyKey(char team, int i, const char* what);

    // The kills and deaths the damage code reports.
    void ReportKillByA(int killerID, int killedID);
    void ReportKillByB(int killerID, int killedID);
    void TDMEnemyKilledByA(int killerID, int killedID);
    void TDMCampanionKilledByB(int killerID, int killedID);
    void PlayerKilledInTDM();
    void TeamsBMemberKilled(int killerID, int killedID);
    void TeamsAMemberKilled(int killerID, int killedID);
    void PlayerKilled();

  private:
    // Where a bot stood and since when: one that has not moved for a while
    // is sent on again.
    struct BotWatch {
        glm::vec3 at{0.0f};
        double since = 0.0;
    };

    void ScoreForA() { ++m_scoreA; }
    void ScoreForB() { ++m_scoreB; }
    // A side wins a TeamsUp round by downing every member of the other.
    bool HasAWipedB() const { return m_roundKillsA >= static_cast<int>(m_teamB.size()) && !m_teamB.empty(); }
    bool HasBWipedA() const { return m_roundKillsB >= static_cast<int>(m_teamA.size()) && !m_teamA.empty(); }

    void AddKillEntry(const TDMMemberStats& killer, const TDMMemberStats& killed);
    // A TeamsUp death: the round's kill for the other side, the tallies and
    // the victim's row, with no feed entry.
    void MemberOfBDown(int killerID, int killedID);
    void MemberOfADown(int killerID, int killedID);
    // A uniform draw among team B's members; -1 for an empty team.
    int RandomMemberOfB();
    // The deaths since the last batched death sound; true, and a fresh
    // count, once there are `every` of them.
    bool NoteDeathForSound(int every);

    rv::Sequence Countdown(float& value, rv::Ref<rv::Text> text, std::function<void()> end);
    rv::Sequence KeepTeamsFighting();
    rv::SceneObject* SpawnBot(const rv::Template& from, const glm::vec3& at, const glm::quat& facing, int id,
                              const std::string& name);
    void RetireFromSlot(std::vector<rv::Ref<rv::SceneObject>>& slots, int id);
    bool IsLive(const rv::SceneObject* o) const;
    void Retarget(std::vector<rv::Ref<rv::SceneObject>>& hunters, const rv::SceneObject* fallen,
                  const std::string& side);

    GamePlayController* m_mission = nullptr;
    const MissionWiring* m_scene = nullptr;
    std::vector<TDMMemberStats>& m_teamA = GameConfiguration::teamAData;
    std::vector<TDMMemberStats>& m_teamB = GameConfiguration::teamBData;
    std::vector<rv::Ref<rv::SceneObject>> m_slotsA;
    std::vector<rv::Ref<rv::SceneObject>> m_slotsB;
    std::vector<rv::Ref<MemberItem>> m_rowsA;
    std::vector<rv::Ref<MemberItem>> m_rowsB;
    int m_scoreA = 0;
    int m_scoreB = 0;
    int m_roundKillsA = 0;
    int m_roundKillsB = 0;
    float m_matchClock = 0.0f;
    float m_roundClock = 0.0f;
    float m_startClock = 0.0f;
    uint64_t m_roundTimer = 0;
    uint64_t m_keepFighting = 0;
    std::vector<BotWatch> m_watchA;
    std::vector<BotWatch> m_watchB;
    std::vector<int> m_pointsTaken;
    int m_deathsForSound = 0;
};

}  // namespace game
