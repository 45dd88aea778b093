#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace rv {
class UISystem;
}

namespace game::test {

// A phone or tablet held in landscape: its pixels, measured as a 6-inch
// screen so that millimetres and inches mean what they mean in a hand.
struct ScreenShape {
    const char* name;  // "19.5:9"
    glm::vec2 pixels;
    // A notch or rounded corners: pixels off the left, top, right and bottom.
    glm::vec4 insets{0.0f};

    float Dpi() const;
    float MillimetresPerPixel() const { return 25.4f / Dpi(); }
};

// Every shape the screens are held to, from 4:3 tablets to 20:9 phones.
const std::vector<ScreenShape>& LayoutShapes();

// What a player would find wrong with the widgets in view: a touch-sensitive
// widget covered by, or overlapping, another; a sensitive widget or a text cut
// by the screen's edge; a text running out of its box (at the UISystem's
// text scale, as it is drawn); a button under 9 mm; a sensitive widget in the
// shape's insets. Each fault is one line naming the widgets and the figures.
class LayoutCheck {
  public:
    LayoutCheck();
    ~LayoutCheck();
    LayoutCheck(const LayoutCheck&) = delete;
    LayoutCheck& operator=(const LayoutCheck&) = delete;

    // Measures text with the game's own font, so that layout and the check
    // see the sizes the renderer draws.
    void InstallMeasurer(rv::UISystem& ui);
    // `offersATouch`: the screen has something to press (a loading screen has not).
    std::vector<std::string> Faults(rv::UISystem& ui, const ScreenShape& shape, bool offersATouch = true);

  private:
    struct Fonts;
    std::unique_ptr<Fonts> m_fonts;
};

}  // namespace game::test
