#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "game/core/GameConfiguration.h"
#include "game/core/TeamRecords.h"

namespace rv {
class SceneObject;
class World;
}  // namespace rv

namespace game {

class MemberItem;
struct MissionWiring;

// A team match's standing: the two line-ups and who of them is on the field,
// the scoreboard rows, the score, a TeamsUp round's kills, the clocks and the
// bots' watch against idling. It keeps the score display and the kill feed.
class TeamMatch {
  public:
    // The world it spawns the kill feed's entries in and the scene's wiring
    // it shows them with; both outlive the match.
    void Attach(rv::World& world, const MissionWiring& scene) {
        m_world = &world;
        m_scene = &scene;
    }

    // The lists the menu handed over, GameConfiguration's own: kills and
    // deaths outlive the round reloads of TeamsUp.
    std::vector<TDMMemberStats>& TeamA() { return m_teamA; }
    std::vector<TDMMemberStats>& TeamB() { return m_teamB; }
    const std::vector<TDMMemberStats>& TeamA() const { return m_teamA; }
    const std::vector<TDMMemberStats>& TeamB() const { return m_teamB; }
    // Clean tallies for a new match, and a free slot for every member.
    void Begin(bool freshMatch);

    // The members on the field by index; team A's slot 0 is the player.
    std::vector<rv::Ref<rv::SceneObject>>& SlotsA() { return m_slotsA; }
    std::vector<rv::Ref<rv::SceneObject>>& SlotsB() { return m_slotsB; }
    const std::vector<rv::Ref<rv::SceneObject>>& SlotsA() const { return m_slotsA; }
    const std::vector<rv::Ref<rv::SceneObject>>& SlotsB() const { return m_slotsB; }
    // The scoreboard's rows of TeamsUp, in member order.
    std::vector<rv::Ref<MemberItem>>& RowsA() { return m_rowsA; }
    std::vector<rv::Ref<MemberItem>>& RowsB() { return m_rowsB; }
    const std::vector<rv::Ref<MemberItem>>& RowsA() const { return m_rowsA; }
    const std::vector<rv::Ref<MemberItem>>& RowsB() const { return m_rowsB; }

    int ScoreA() const { return m_scoreA; }
    int ScoreB() const { return m_scoreB; }
    void ScoreForA() { ++m_scoreA; }
    void ScoreForB() { ++m_scoreB; }
    void SetScores(int a, int b) {
        m_scoreA = a;
        m_scoreB = b;
    }
    // "Victory", "Defeated" or "Match Drawn", as team A sees it.
    std::string StatusText() const;

    void ShowScores() const;

    // A kill by a member of one side of a member of the other, in the feed
    // and the tallies; either index may be missing (-1): nobody is credited
    // then, and the feed shows who is there.
    void ReportKillByA(int killerID, int killedID);
    void ReportKillByB(int killerID, int killedID);
    // A TeamsUp death: the round's kill for the other side, the tallies and
    // the victim's row, with no feed entry.
    void MemberOfBDown(int killerID, int killedID);
    void MemberOfADown(int killerID, int killedID);
    // A uniform draw among team B's members; -1 for an empty team.
    int RandomMemberOfB();
    // A member of team A, or nobody for an index the team does not have.
    TDMMemberStats MemberA(int i) const;
    // A side wins a TeamsUp round by downing every member of the other.
    bool HasAWipedB() const { return m_roundKillsA >= static_cast<int>(m_teamB.size()) && !m_teamB.empty(); }
    bool HasBWipedA() const { return m_roundKillsB >= static_cast<int>(m_teamA.size()) && !m_teamA.empty(); }

    // The seconds left on a countdown, started from the scene's figure and
    // counted down in place.
    float& MatchClock() { return m_matchClock; }
    float& RoundClock() { return m_roundClock; }
    float& StartClock() { return m_startClock; }
    void SetMatchClock(float seconds) { m_matchClock = seconds; }
    void SetRoundClock(float seconds) { m_roundClock = seconds; }

    // The sequences the match runs, by handle, so its end can stop them.
    uint64_t& RoundTimerHandle() { return m_roundTimer; }
    uint64_t& KeepFightingHandle() { return m_keepFighting; }

    // Where a bot stood and since when: one that has not moved for a while
    // is sent on again.
    struct BotWatch {
        glm::vec3 at{0.0f};
        double since = 0.0;
    };
    std::vector<BotWatch>& WatchA() { return m_watchA; }
    std::vector<BotWatch>& WatchB() { return m_watchB; }

    // The TeamsUp points taken by a side's members as they line up.
    std::vector<int>& PointsTaken() { return m_pointsTaken; }
    // The deaths since the last batched death sound; true, and a fresh
    // count, once there are `every` of them.
    bool NoteDeathForSound(int every);

  private:
    void AddKillEntry(const TDMMemberStats& killer, const TDMMemberStats& killed);

    rv::World* m_world = nullptr;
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
