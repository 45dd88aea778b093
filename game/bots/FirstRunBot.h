#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Sequence.h"

namespace game {

// The autoplay player of the first-run scene: when the name prompt is up it
// leaves the name empty and presses the confirm button, through the same
// pointer path a finger takes, as a new player in a hurry would.
class FirstRunBot : public rv::Component {
  public:
    // How long the bot looks at the prompt before pressing.
    static constexpr float kReadingSeconds = 0.5f;

    // Adds the bot to the active scene when it is the first-run scene.
    // Returns whether it did.
    static bool AttachIfFirstRunScene(rv::World& world);

    bool HasPressed() const { return m_pressed; }

    void OnFirstFrame() override;

  private:
    rv::Sequence AnswerPrompt();
    bool m_pressed = false;
};

}  // namespace game
