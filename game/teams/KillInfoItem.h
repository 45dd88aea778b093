#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Sequence.h"
#include "game/core/TeamRecords.h"

namespace rv {
class Image;
class Text;
}  // namespace rv

namespace game {

// One entry of the team death match's kill feed: killer and victim, each
// with flag and name. The entry stays in the feed; its panel shows for
// kShowSeconds.
class KillInfoItem : public rv::Component {
  public:
    static constexpr float kShowSeconds = 3.0f;

    rv::Ref<rv::Image> img_FlagKiller;
    rv::Ref<rv::Text> txt_NameKiller;
    rv::Ref<rv::Image> img_FlagKilled;
    rv::Ref<rv::Text> txt_NameKilled;
    rv::Ref<rv::SceneObject> pnl_Item;

    void Init(const TDMMemberStats& killer, const TDMMemberStats& killed);
    bool Shown() const;

  private:
    rv::Sequence HideLater();
};

}  // namespace game
