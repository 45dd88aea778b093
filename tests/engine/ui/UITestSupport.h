#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetFactory.h"
#include "engine/ui/WidgetRect.h"
#include "tests/support/HeadlessWorld.h"

namespace rv::test {

// Rectangles equal to a thousandth of a unit, named in the failure.
inline void ExpectRect(const Rect& actual, const Rect& expected, const std::string& label) {
    SCOPED_TRACE(label);
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f);
}

// A headless world with a UISystem on a 1280x720 screen, where a canvas with
// the default reference resolution has exactly one unit per pixel.
struct UIFixture : ::testing::Test, HeadlessWorld {
    UIFixture() : HeadlessWorld({.seed = 7, .frameSeconds = 0.02f, .scene = "Menu"}) {}
    UISystem& ui = AddUI(ScreenInfo{{1280.0f, 720.0f}, 160.0f});

    Canvas& MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        return CreateCanvas(world, name, {1280.0f, 720.0f}, sortOrder);
    }

    // A widget with an image, placed by its centre relative to the parent's centre.
    WidgetRect& MakePanel(SceneObject& parent, const std::string& name, glm::vec2 center, glm::vec2 size) {
        WidgetRect& rect = CreateWidget(parent, name, size);
        rect.anchoredPosition = center;
        rect.Object().Add<Image>();
        return rect;
    }

    Button& MakeButton(SceneObject& parent, const std::string& name, glm::vec2 center, glm::vec2 size,
                       std::vector<std::string>* clicks = nullptr) {
        WidgetRect& rect = MakePanel(parent, name, center, size);
        Button& button = rect.Object().Add<Button>();
        if (clicks) button.clicked.Connect([clicks, name] { clicks->push_back(name); });
        return button;
    }

    static glm::vec2 CenterOf(const WidgetRect& rect) { return rect.ScreenRect().Center(); }
    static glm::vec2 CenterOf(const Component& c) { return CenterOf(*c.Get<WidgetRect>()); }

    using HeadlessWorld::Tap;
};

}  // namespace rv::test
