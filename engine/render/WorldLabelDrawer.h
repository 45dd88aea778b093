#pragma once
#include <vector>

#include "engine/render/FrameScene.h"
#include "engine/render/UiPainter.h"

namespace rv {

// Places the frame's WorldSpaceLabels on the screen through the main camera
// and draws them, farthest first so near ones cover far ones.
class WorldLabelDrawer {
  public:
    // `canvasScale`: screen pixels per canvas unit.
    void Draw(const FrameScene& scene, UiPainter& painter, float canvasScale);

  private:
    struct Placed {
        const LabelItem* item;
        glm::vec3 screen;  // x, y pixels, z distance
    };
    std::vector<Placed> m_placed;
};

}  // namespace rv
