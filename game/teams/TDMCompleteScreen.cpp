/*
 * Builds the result screen once: scores and result text, then a row per member, team A before team
 * B, and last the body is switched on. Each row is given a wait one interval longer than the row
 * before, counted on across both teams. m_filled and m_bound guard the work that must not be
 * repeated.
 */
#include "game/teams/TDMCompleteScreen.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/teams/UITDMMemberStats.h"

namespace game {

void TDMCompleteScreen::OnEnabled() {
    // Being enabled again must not connect a second time, or one press would call onNext twice.
    if (m_bound) return;
    m_bound = true;
    if (rv::Button* next = btn_Next.Get())
        next->clicked.Connect([this] {
            if (onNext) onNext();
        });
}

// Gives null without a template or when the spawned row has no UITDMMemberStats; such a row is
// destroyed, and InitScreen goes on to the next member.
UITDMMemberStats* TDMCompleteScreen::AddRow(rv::SceneObject* parent) {
    if (!item_MemberStats) return nullptr;
    rv::SceneObject& row = GetWorld().Spawn(item_MemberStats);
    if (parent) row.SetParent(parent, /*keepWorld=*/false);
    UITDMMemberStats* stats = row.Find<UITDMMemberStats>(/*includeOff=*/true);
    if (!stats) {
        rv::Log::Error("[TDMCompleteScreen] The row template '" + item_MemberStats.name +
                       "' carries no UITDMMemberStats.");
        row.Destroy();
        return nullptr;
    }
    m_rows.push_back(stats);
    return stats;
}

void TDMCompleteScreen::InitScreen(const std::vector<TDMMemberStats>& a, const std::vector<TDMMemberStats>& b,
                                   const std::string& str, int aScore, int bScore) {
    // A match ends once; a second report must not add rows or pay again.
    if (m_filled) {
        rv::Log::Warning(
            "[TDMCompleteScreen] The result screen is already filled; the second end is ignored.");
        return;
    }
    m_filled = true;
    if (rv::Text* t = txt_TeamAScore.Get()) t->text = std::to_string(aScore);
    if (rv::Text* t = txt_TeamBScore.Get()) t->text = std::to_string(bScore);
    stats_TeamA = a;
    stats_TeamB = b;
    if (rv::Text* t = txt_Result.Get()) t->text = str;

    float wait = 0.0f;
    int i = 0;
    for (const TDMMemberStats& member : stats_TeamA) {
        wait += kRowInterval;
        if (UITDMMemberStats* row = AddRow(pnlStatsTeamA.Get())) row->Init(member, wait, i);
        ++i;
    }
    // Team B rows come after team A's; none of them is the player's, even
    // with an empty team A.
    const int teamBIndex = std::max(i, 1);
    for (const TDMMemberStats& member : stats_TeamB) {
        wait += kRowInterval;
        if (UITDMMemberStats* row = AddRow(pnlStatsTeamB.Get())) row->Init(member, wait, teamBIndex);
    }
    if (rv::SceneObject* body = pnl_Screen.Get()) body->SetOn(true);
}

}  // namespace game
