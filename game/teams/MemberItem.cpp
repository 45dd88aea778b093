/*
 * Fills a team row and marks it dead; Init also undoes what MemberDead did, enabling the avatar
 * and hiding the marker, so a row can be reused.
 */
#include "game/teams/MemberItem.h"

namespace game {

void MemberItem::Init(const TDMMemberStats& m) {
    if (rv::Image* f = flag.Get()) f->sprite = m.flag;
    if (rv::Text* n = name.Get()) n->text = m.name;
    if (rv::Image* a = avatar.Get()) {
        a->sprite = m.avatar;
        a->SetEnabled(true);
    }
    if (rv::SceneObject* d = dead.Get()) d->SetOn(false);
}

void MemberItem::MemberDead() {
    if (rv::Image* a = avatar.Get()) a->SetEnabled(false);
    if (rv::SceneObject* d = dead.Get()) d->SetOn(true);
}

}  // namespace game
