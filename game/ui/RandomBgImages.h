#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// The menu background: one of the lobby pictures with the character figure
// in front of it on the main menu, a plain picture behind the other screens
// and another behind the companion and profile screens.
class RandomBgImages : public rv::Component {
  public:
    // Wired in the scene.
    std::vector<std::string> spr_BGs;
    rv::Ref<rv::Image> img_CurrentBG;
    std::string spr_UIBG;
    std::string spr_bgCampanion;
    rv::Ref<rv::SceneObject> character;

    int lobbyBgIndex = 0;
    glm::vec3 startPos{0.0f};

    void SetLobbyBg();
    void SetBgUI();
    void SetCampanionBg();

    void OnFirstFrame() override;

  private:
    void SetBackground(const std::string& sprite);
    bool m_recorded = false;
};

}  // namespace game
