#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Template.h"
#include "game/core/TeamRecords.h"

namespace rv {
class Button;
class Text;
}  // namespace rv

namespace game {

class UITDMMemberStats;

// The result screen of a team match: both scores, the result line and one
// sliding row per member of either team. It is filled once per match, so
// the player's gold is paid once however often the end is reported.
class TDMCompleteScreen : public rv::Component {
  public:
    static constexpr float kRowInterval = 0.2f;

    rv::Template item_MemberStats;  // carries a UITDMMemberStats
    rv::Ref<rv::Text> txt_TeamAScore;
    rv::Ref<rv::Text> txt_TeamBScore;
    rv::Ref<rv::Text> txt_Result;
    rv::Ref<rv::SceneObject> pnlStatsTeamA;
    rv::Ref<rv::SceneObject> pnlStatsTeamB;
    rv::Ref<rv::SceneObject> pnl_Screen;
    rv::Ref<rv::Button> btn_Next;
    std::vector<TDMMemberStats> stats_TeamA;
    std::vector<TDMMemberStats> stats_TeamB;
    // Where the next button leads: the mission controller's OnHome.
    std::function<void()> onNext;

    void InitScreen(const std::vector<TDMMemberStats>& a, const std::vector<TDMMemberStats>& b,
                    const std::string& str, int aScore, int bScore);
    bool IsFilled() const { return m_filled; }
    const std::vector<UITDMMemberStats*>& Rows() const { return m_rows; }

    void OnEnabled() override;

  private:
    UITDMMemberStats* AddRow(rv::SceneObject* parent);

    bool m_bound = false;
    bool m_filled = false;
    std::vector<UITDMMemberStats*> m_rows;
};

}  // namespace game
