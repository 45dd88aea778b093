/*
 * Checks that a screen takes its size and density from the surface it follows, using a fake one,
 * and that a real offscreen window opens with the size asked for.
 */
#include <gtest/gtest.h>

#include "engine/platform/GraphicsSurface.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

namespace rv {
namespace {

struct FakeSurface : GraphicsSurface {
    glm::ivec2 drawable{2560, 1440}, logical{1280, 720};
    glm::ivec2 DrawableSize() const override { return drawable; }
    glm::ivec2 LogicalSize() const override { return logical; }
    void Present() override {}
    bool IsOffscreen() const override { return true; }
    float DisplayDpi() const override { return 220.0f; }
};

TEST(Screen, FollowsItsSurfaceAndKeepsTheLastSizeWhileMinimised) {
    // With no surface to follow, the screen reports 1280 by 720 at one pixel per point.
    Screen headless;
    EXPECT_EQ(headless.PixelSize(), glm::ivec2(1280, 720));
    EXPECT_FLOAT_EQ(headless.PixelsPerPoint(), 1.0f);

    // Declared before the screen that follows it, so it is destroyed after it. Its 2560 drawable
    // pixels over 1280 logical ones give 2 pixels per point.
    FakeSurface surface;
    Screen screen;
    screen.Follow(&surface);
    EXPECT_EQ(screen.PixelSize(), glm::ivec2(2560, 1440));
    EXPECT_FLOAT_EQ(screen.PixelsPerPoint(), 2.0f);
    EXPECT_FLOAT_EQ(screen.Dpi(), 220.0f);
    // A size of zero plays the minimised window; Refresh must then keep the last real size.
    surface.drawable = surface.logical = {0, 0};
    screen.Refresh();
    EXPECT_EQ(screen.PixelSize(), glm::ivec2(2560, 1440));
}

TEST(Window, OffscreenWindowsHaveTheSizeAskedFor) {
    WindowSettings settings;
    settings.width = 400;
    settings.height = 240;
    settings.offscreen = true;
    WindowOpenResult opened = Window::Open(settings);
    if (!opened.window) GTEST_SKIP() << "no offscreen OpenGL ES 3 here: " << opened.error;
    EXPECT_TRUE(opened.window->IsOffscreen());
    EXPECT_EQ(opened.window->DrawableSize(), glm::ivec2(400, 240));
    EXPECT_NE(opened.window->GlRenderer().find("OpenGL ES 3"), std::string::npos);
    opened.window->SetFullscreen(true);  // must not fail or crash without a display
}

}  // namespace
}  // namespace rv
