#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Sequence.h"
#include "game/core/GameEnums.h"
#include "game/ui/UIScreenType.h"

namespace rv {
class World;
}

namespace game {

class UIManager;
class UIModeSelection;
class WeaponStore;

// The autoplay player of the menu scene. It plays the road to a mission as a
// finger would: it finds each widget by its name and taps it through the
// widget layer's pointer path. Main menu, the last map open, the mode it
// was told, the next level open, play; a team death match waits through the
// line-up. It closes any popup, moves on to a map once it opens, and buys
// the weapon a mode's class needs when it has the gold. For
// each screen it reaches it prints {"screen":"<name>"} and, with a folder
// and a renderer, saves a picture of it there.
class MenuBot : public rv::Component {
  public:
    int modeIndex = 1;  // the mode to pick, by mode index
    std::string screenshotDir;
    float readingSeconds = 0.4f;    // how long it looks at a screen before pressing
    float patienceSeconds = 90.0f;  // with no new screen for this long it gives up and ends the run

    // Adds the bot to the loaded scene when it is the menu scene.
    static MenuBot* AttachIfMenuScene(rv::World& world, int modeIndex, const std::string& screenshotDir);

    // The screens reached so far, in order, as printed.
    const std::vector<UIScreenType>& Reached() const { return m_reached; }

    void OnFirstFrame() override;

  private:
    rv::Sequence PlayRoad();
    rv::Sequence Settle(UIScreenType type);
    bool Tap(const std::string& widgetName);
    bool TapObject(rv::SceneObject& object);
    rv::Sequence OnMainMenu();
    rv::Sequence OnModeSelection(UIModeSelection& modes);
    rv::Sequence DismissPopups();
    rv::Sequence OnWeaponStore(WeaponStore& store);
    bool PopupUp() const;
    int HighestOpenMap() const;
    bool CanBuyFor(WeaponType weaponClass) const;
    void Report(UIScreenType type);
    void SaveScreenshot(UIScreenType type);

    std::vector<UIScreenType> m_reached;
    std::optional<UIScreenType> m_last;
    bool m_lockedNoted = false;
    bool m_shopped = false;  // one trip to the store a visit, bought or not
};

}  // namespace game
