/*
 * Fills a kill feed entry, switches its panel on and starts a timed sequence that switches it off.
 */
#include "game/teams/KillInfoItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void KillInfoItem::Init(const TDMMemberStats& killer, const TDMMemberStats& killed) {
    if (rv::Image* f = img_FlagKiller.Get()) f->sprite = killer.flag;
    if (rv::Text* n = txt_NameKiller.Get()) n->text = killer.name;
    if (rv::Image* f = img_FlagKilled.Get()) f->sprite = killed.flag;
    if (rv::Text* n = txt_NameKilled.Get()) n->text = killed.name;
    if (rv::SceneObject* p = pnl_Item.Get()) p->SetOn(true);
    // A reused entry may still have a hide pending: filled again after 2 seconds, it would vanish
    // 1 second later instead of 3.
    StopAllSequences();
    StartSequence(HideLater());
}

bool KillInfoItem::Shown() const {
    const rv::SceneObject* p = pnl_Item.Get();
    return p && p->IsOn();
}

rv::Sequence KillInfoItem::HideLater() {
    co_await rv::Wait(kShowSeconds);
    if (rv::SceneObject* p = pnl_Item.Get()) p->SetOn(false);
}

}  // namespace game
