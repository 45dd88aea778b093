#pragma once
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/core/TeamRecords.h"

namespace rv {
class Image;
class Text;
}  // namespace rv

namespace game {

class UIElementAnimationController;

// What one member's row of the team result screen shows.
struct MemberRowFigures {
    int gold = 0;
    int assists = 0;
    std::string ratio;
};
// Gold is 25 a kill, assists a quarter of kills and deaths together (cut to
// a whole number), the ratio kills over deaths. With no deaths the ratio is
// the kills themselves (a clean 4-0 reads 4, 0-0 reads 0) rather than the
// infinity or not-a-number of the bare division.
MemberRowFigures FiguresOf(const TDMMemberStats& stats);
std::string RatioText(int kills, int deaths);

// One member's row on the team result screen. It slides in `wait` seconds
// after it shows; the player's row (index 0) pays its gold into the saved
// total, once.
class UITDMMemberStats : public rv::Component {
  public:
    static constexpr int kGoldPerKill = 25;

    rv::Ref<rv::Image> img_Flag;
    rv::Ref<rv::Text> txt_name;
    rv::Ref<rv::Text> txt_Gold;
    rv::Ref<rv::Text> txt_Kills;
    rv::Ref<rv::Text> txt_Assist;
    rv::Ref<rv::Text> txt_Deaths;
    rv::Ref<rv::Text> txt_Ratio;
    rv::Ref<rv::SceneObject> pnlItem;
    rv::Ref<UIElementAnimationController> uiController;

    void Init(const TDMMemberStats& stats, float wait, int i);
    bool Paid() const { return m_paid; }

  private:
    bool m_paid = false;
};

}  // namespace game
