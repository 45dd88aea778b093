/*
 * Checks the factor that fits a canvas to a screen and the point conversions that use it. With
 * default settings a 1280 by 720 screen has factor 1, and widthHeightBalance moves from the width
 * ratio at 0 to the height ratio at 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/CanvasScaling.h"

namespace rv {
namespace {

TEST(CanvasScaling, ScalesBetweenWidthAndHeightOnALogScale) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    // For 2400 by 1080 the ratios are 1.875 and 1.5, and an even balance gives sqrt(2.8125), about
    // 1.677. An empty screen must give 1, since its ratios of zero have no logarithm.
    const Case cases[] = {
        {{1280, 720}, 0.5f, 1.0f},
        {{2560, 1440}, 0.5f, 2.0f},
        {{1920, 1080}, 0.0f, 1.5f},
        {{1280, 1024}, 0.0f, 1.0f},                         // fit the width
        {{1280, 1024}, 1.0f, 1024.0f / 720.0f},             // fit the height
        {{1280, 1024}, 0.5f, std::sqrt(1024.0f / 720.0f)},  // the geometric mean
        {{2400, 1080}, 0.5f, std::sqrt(2400.0f / 1280.0f * 1.5f)},
        {{0, 0}, 0.5f, 1.0f},  // a minimised window
    };
    for (const Case& c : cases) {
        CanvasScaling scaler;
        scaler.widthHeightBalance = c.match;
        EXPECT_NEAR(scaler.ScaleFactor(c.screen), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST(CanvasScaling, CanvasAndScreenPointsConvertBothWays) {
    CanvasScaling scaler;
    const glm::vec2 screen(2560, 1440);
    // Both ratios are 2 here, so the balance has no effect.
    EXPECT_EQ(scaler.CanvasSize(screen), glm::vec2(1280, 720));
    const glm::vec2 p = scaler.CanvasToScreen({100, 50}, screen);
    EXPECT_EQ(p, glm::vec2(200, 100));
    EXPECT_EQ(scaler.ScreenToCanvas(p, screen), glm::vec2(100, 50));
}

}  // namespace
}  // namespace rv
