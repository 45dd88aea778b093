#pragma once
#include <string>
#include <string_view>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/combat/PlayerStatus.h"

namespace rv {
class Image;
class SceneObject;
class Text;
}  // namespace rv

namespace game {

class WeaponBehavior;

// The weapon in hand on the HUD: its silhouette, the rounds in the clip and
// the spare rounds (grenades left, for the grenade), and a pulsing reload
// prompt once the clip is empty.
class AmmoHud : public rv::Component {
  public:
    rv::Ref<rv::SceneObject> panel;
    rv::Ref<rv::Image> img_WeaponIcon;
    rv::Ref<rv::Text> txt_Clip;
    rv::Ref<rv::Text> txt_Reserve;
    rv::Ref<rv::Text> txt_Reload;

    void OnFrame() override;

  private:
    RoleHandle<PlayerStatus> m_player;
};

// The spare rounds of a gun as the HUD shows them: the count, or an
// infinity sign for a gun that never runs out.
inline constexpr std::string_view kEndless = "\u221e";
std::string SpareRoundsText(const WeaponBehavior& weapon);

// The panel at the bottom middle of `canvas`, between the two thumbs.
AmmoHud& BuildAmmoHud(rv::SceneObject& canvas);

}  // namespace game
