#pragma once
#include <cstdint>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Sequence.h"
#include "engine/ui/Image.h"

namespace game {

// The loading screen: waits 3 s with the screen on view, then loads a scene
// by name. The fill bar follows the wait.
class UILoading : public rv::Component {
  public:
    static constexpr float kLoadDelaySeconds = 3.0f;

    rv::Ref<rv::Image> img_Filler;  // wired in the scene
    std::string sceneName;

    void Init(const std::string& str);

    void OnFrame() override;

  private:
    rv::Sequence LoadAfterWait();
    uint64_t m_load = 0;
    float m_waited = 0.0f;
};

}  // namespace game
