/*
 * Copies one leaderboard record into the row's widgets, skipping those that are not wired.
 */
#include "game/menus/UILeaderBoardItem.h"

#include <string>

#include "engine/runtime/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void UILeaderBoardItem::InitItem(const LBData& data) {
    if (rv::Text* t = txt_Rank.Get()) t->text = std::to_string(data.rank);
    if (rv::Text* t = txt_Points.Get()) t->text = std::to_string(data.points);
    if (rv::Text* t = txt_Name.Get()) t->text = data.name;
    if (rv::Image* i = img_Flag.Get()) i->sprite = data.flag;
    if (rv::Image* i = img_Avatar.Get()) i->sprite = data.avatar;
    // Switched on last, so a row that starts hidden appears with its data already filled in.
    Object().SetOn(true);
}

}  // namespace game
