/*
 * Turns one member's kills and deaths into the texts of a result row, then shows the row. Init
 * takes the derived figures from FiguresOf, so the gold shown and the gold paid are the same
 * number. Widgets that are not wired are skipped one by one.
 */
#include "game/teams/UITDMMemberStats.h"

#include <cstdio>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/ui/UIElementAnimationController.h"

namespace game {

std::string RatioText(int kills, int deaths) {
    const float ratio =
        deaths > 0 ? static_cast<float>(kills) / static_cast<float>(deaths) : static_cast<float>(kills);
    // The general number format of a single: up to seven significant digits,
    // no trailing zeros (2, 1.5, 0.3333333).
    char text[32];
    // The longest result, with sign and exponent, fits well within the 32 characters.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(ratio));
    return text;
}

MemberRowFigures FiguresOf(const TDMMemberStats& stats) {
    MemberRowFigures f;
    f.gold = stats.kills * UITDMMemberStats::kGoldPerKill;
    // The cast cuts towards zero: 4 kills and 3 deaths give 7 * 0.25 = 1.75, so 1 assist, beside
    // 100 gold and a ratio of 1.333333.
    f.assists = static_cast<int>(static_cast<double>(stats.kills + stats.deaths) * 0.25);
    f.ratio = RatioText(stats.kills, stats.deaths);
    return f;
}

void UITDMMemberStats::Init(const TDMMemberStats& stats, float wait, int i) {
    if (rv::Image* f = img_Flag.Get()) f->sprite = stats.flag;
    if (rv::Text* t = txt_name.Get()) t->text = stats.name;
    if (rv::Text* t = txt_Kills.Get()) t->text = std::to_string(stats.kills);
    if (rv::Text* t = txt_Deaths.Get()) t->text = std::to_string(stats.deaths);
    const MemberRowFigures f = FiguresOf(stats);
    if (rv::Text* t = txt_Gold.Get()) t->text = std::to_string(f.gold);
    if (rv::Text* t = txt_Assist.Get()) t->text = std::to_string(f.assists);
    if (rv::Text* t = txt_Ratio.Get()) t->text = f.ratio;
    if (UIElementAnimationController* slide = uiController.Get()) slide->startWait = wait;
    // The flag belongs to this row object: a second Init refreshes the texts but does not pay
    // again.
    if (i == 0 && !m_paid) {
        m_paid = true;
        GameConfiguration::SetVariableIntegerGameValue(GameConfiguration::gameGoldKey, f.gold);
    }
    // Shown last, so a slide that starts when the panel comes on already finds its wait set.
    if (rv::SceneObject* body = pnlItem.Get()) body->SetOn(true);
}

}  // namespace game
