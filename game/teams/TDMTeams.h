#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Sequence.h"
#include "engine/ui/Text.h"
#include "game/core/TeamRecords.h"

namespace game {

class MemberItem;
class UILoading;

// The line-up of a team match. For a team death match the lobby reveals the
// two teams row by row, counts down and loads the map; for TeamsUp GetTeams
// builds both teams at once.
class TDMTeams : public rv::Component {
  public:
    // Wired in the scene.
    TeamAttributes playerTeam;
    std::vector<rv::Ref<MemberItem>> teamA;
    std::vector<rv::Ref<MemberItem>> teamB;
    rv::Ref<rv::Text> txt_Dtails;
    int timer = 3;
    rv::Ref<UILoading> loading;

    TeamAttributes availableOpenentTeam;
    std::vector<int> checkForTeamA;
    std::vector<int> checkForTeamB;
    std::vector<TDMMemberStats> teamAData;
    std::vector<TDMMemberStats> teamBData;

    static constexpr int kCountdownAfterMembers = 5;

    void Init();
    std::vector<std::vector<TDMMemberStats>> GetTeams() const;
    void OnStart();
    std::string GetUniquePlayerTeamMemberName();
    std::string GetUniqueOpenentTeamMemberName();
    std::string GetRandomCountrySprite() const;
    void CreateBotTeamStats();

    bool CountdownStarted() const { return m_countdownStarted; }

    void OnFirstFrame() override;

  private:
    rv::Sequence AssigningTeamA();
    rv::Sequence AssigningTeamB();
    rv::Sequence StartTimer();
    void ShowCountdown();
    bool m_countdownStarted = false;
};

// Draws a position whose mark is 0 among `names`, marks it and returns its
// name. Every free position is equally likely. With no free position (or no
// names) it returns nothing, so the caller can fall back instead of waiting
// forever for a free one.
std::optional<std::string> DrawUniqueName(const std::vector<std::string>& names, std::vector<int>& marks);

}  // namespace game
