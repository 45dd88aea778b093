#pragma once
#include <functional>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Sequence.h"
#include "game/ui/UIScreenType.h"

namespace rv {
class World;
class UISystem;
class WidgetRect;
}  // namespace rv

namespace game {

class UIScreen;

// The menu bot's tour (--autoplay --tour): from the main menu it opens every
// screen a button leads to and uses it as a player would, with presses,
// wheel turns and typed text through the widget layer's pointer path,
// never by calling a handler: it edits the name, picks an avatar and a
// region, turns a setting off and on again, waits for the leaderboard's
// connection test, buys the cheapest weapon it can afford and equips it,
// and buys and equips a companion if it can. One JSON line per screen.
class MenuTourBot : public rv::Component {
  public:
    std::string screenshotDir;     // one picture per screen reached, when set and drawing
    std::string tourName = "Ace";  // typed into the profile's name field
    bool quitWhenDone = true;
    // Each line as printed, for tests.
    std::function<void(const std::string& line)> print;

    // Adds the tour to the loaded scene when it is the menu scene.
    static MenuTourBot* AttachIfMenuScene(rv::World& world, const std::string& screenshotDir);

    void OnFirstFrame() override;

  private:
    rv::Sequence Tour();
    rv::Sequence Settle(UIScreenType screen);
    rv::Sequence Press(const std::string& name);
    rv::Sequence Visit(const std::string& button, UIScreenType screen);
    rv::Sequence Back(UIScreenType to = UIScreenType::MainMenu);
    // Closes the popup in view by its first button, its picture taken first
    // under `picture` (no picture when empty).
    rv::Sequence DismissPopup(const std::string& picture);
    rv::Sequence UseProfile();
    rv::Sequence UseSettings();
    rv::Sequence UseLeaderBoard();
    rv::Sequence UseWeaponStore();
    rv::Sequence UseCompanionStore();
    rv::Sequence ScrollIntoView(rv::WidgetRect& target, rv::WidgetRect& viewport);

    rv::SceneObject* OnScreen(const std::string& name) const;
    void Report(UIScreenType screen, const std::string& extra = {});
    void SaveScreenshot(const std::string& screen);
    rv::UISystem* Ui() const;
    UIScreen* Active() const;
};

}  // namespace game
