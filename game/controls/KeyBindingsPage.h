#pragma once
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/controls/KeyChoices.h"

namespace rv {
class Text;
class World;
}  // namespace rv

namespace game {

// The keys page of the settings screen: one row per action of KeyChoices,
// showing its key. A press on a row waits for the next key, which becomes the
// action's (an action that had it takes the row's old key); Escape stops
// waiting, and closes the page when nothing waits. Every choice is stored and
// put into effect on the rig at once. The last row switches the mouse to
// play as a finger.
class KeyBindingsPage : public rv::Component {
  public:
    rv::Ref<rv::SceneObject> screen;          // shown while the page is open
    std::vector<rv::Ref<rv::Text>> txt_Keys;  // one per action, in the table's order
    rv::Ref<rv::Text> txt_MouseTouch;         // the mouse-as-finger switch's state

    bool IsOpen() const;
    void Open();
    void Close();
    // Waits for the key of this action; out of range does nothing.
    void Listen(size_t action);
    bool Listening() const { return m_listening >= 0; }
    void ResetToDefaults();
    // The mouse as one finger on the touch controls, or back to aiming.
    void ToggleMouseTouch();
    const KeyChoices& Choices() const { return m_keys; }

    void OnFrame() override;
    void OnAfterFrame() override;

  private:
    void Keep();
    void Refresh();
    KeyChoices m_keys;
    int m_listening = -1;
};

// Builds the page, switched off, over the whole of `parent`.
KeyBindingsPage& BuildKeyBindingsPage(rv::SceneObject& parent);

}  // namespace game
