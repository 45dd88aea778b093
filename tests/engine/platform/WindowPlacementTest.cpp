#include <gtest/gtest.h>

#include "engine/platform/WindowPlacement.h"

namespace rv {
namespace {

TEST(WindowPlacement, ReadsWhatItWritesAndRefusesAnythingElse) {
    const WindowRect rect{-1920, 40, 1280, 720};
    EXPECT_EQ(WindowPlacement::Format(rect), "1280x720@-1920,40");
    EXPECT_EQ(WindowPlacement::Parse(WindowPlacement::Format(rect)), rect);

    for (const char* garbage :
         {"", "1280x720", "1280x720@", "1280x720@10", "1280x720@10,", "1280x720@10,20,30", "1280 x720@0,0",
          "x720@0,0", "1280x@0,0", "0x0@0,0", "159x720@0,0", "1280x119@0,0", "-1280x720@0,0",
          "99999999999x720@0,0", "1280x720@0,0 ", "wide"})
        EXPECT_FALSE(WindowPlacement::Parse(garbage)) << '"' << garbage << '"';
}

TEST(WindowPlacement, FitsOnlyWhollyOnOneDisplay) {
    const std::vector<WindowRect> twoScreens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Case {
        WindowRect rect;
        bool fits;
    };
    const Case cases[] = {
        {{100, 100, 1280, 720}, true},       // on the first screen
        {{0, 0, 1920, 1080}, true},          // the first screen exactly
        {{1920, 0, 1280, 1024}, true},       // the second screen exactly
        {{1000, 100, 1280, 720}, false},     // across both
        {{100, 500, 1280, 720}, false},      // its bottom below the first screen
        {{-10, 100, 1280, 720}, false},      // left of every screen
        {{100, -10, 1280, 720}, false},      // above every screen
        {{3300, 100, 640, 480}, false},      // on a screen since unplugged
        {{0, 0, 2560, 1440}, false},         // bigger than any screen
        {{2147483000, 0, 2000, 200}, false}  // near the limits, without overflow
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowPlacement::Fits(c.rect, twoScreens), c.fits) << WindowPlacement::Format(c.rect);
    EXPECT_FALSE(WindowPlacement::Fits({0, 0, 640, 480}, {}));
}

}  // namespace
}  // namespace rv
