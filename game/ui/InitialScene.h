#pragma once
#include <cstdint>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Sequence.h"
#include "engine/ui/TextEntry.h"

namespace game {

// The first-run scene: asks a new player for a name once, then opens the
// menu scene.
class InitialScene : public rv::Component {
  public:
    static inline const std::string kFirstRunFlagKey = "firstTimePlayerName";
    static inline const std::string kDefaultPlayerName = "Player";
    static constexpr int kMenuBuildIndex = 1;
    static constexpr float kMenuDelaySeconds = 3.0f;

    // Wired in the scene.
    rv::Ref<rv::TextEntry> input_Name;
    rv::Ref<rv::SceneObject> pnl;

    // The name panel's confirm button.
    void OnEnter();

    bool IsMenuLoadPending() const { return m_menuLoad != 0 && IsSequenceRunning(m_menuLoad); }

    void OnFirstFrame() override;

  private:
    void LoadMenuLater();
    rv::Sequence LoadMenu();
    uint64_t m_menuLoad = 0;
};

}  // namespace game
