#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetRect.h"
#include "game/core/GameConfiguration.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameWorld.h"

namespace game::test {

// One start of the game, headless: the real scenes on a store that outlives
// the start, so a second start sees what the first one saved.
struct GameStart : rv::test::GameWorld {
    rv::UISystem& ui = UI();

    explicit GameStart(const std::string& scene = kInitialSceneName)
        : GameWorld({.seed = 11, .memoryStore = false, .scene = scene}) {}
};

// The buttons of the world, shown or not (or those at or under `root`), whose
// smaller side is under 9 mm on a 6-inch 16:9 phone, where 720 canvas units
// of height are 74.7 mm; each with its size in millimetres.
inline std::vector<std::string> ButtonsUnderNineMillimetres(const rv::World& world,
                                                            const rv::SceneObject* root = nullptr) {
    const float millimetresPerUnit = 6.0f * 25.4f * 9.0f / std::hypot(16.0f, 9.0f) / 720.0f;
    const rv::ScreenInfo screen = rv::ScreenOf(world);
    std::vector<std::string> small;
    for (rv::Button* button : world.FindComponents<rv::Button>(true)) {
        const rv::SceneObject& object = button->Object();
        if (root && &object != root && !object.IsDescendantOf(*root)) continue;
        const auto* rect = button->Get<rv::WidgetRect>();
        const rv::Canvas* canvas = rv::RootCanvasOf(object);
        if (!rect || !canvas) {
            small.push_back(object.name + " (not on a canvas)");
            continue;
        }
        const glm::vec2 size = rect->ScreenRect().Size() / canvas->ScaleFactorFor(screen.size, screen.dpi);
        const float mm = std::min(size.x, size.y) * millimetresPerUnit;
        if (mm < 9.0f) small.push_back(object.name + " " + std::to_string(mm) + " mm");
    }
    return small;
}

}  // namespace game::test
