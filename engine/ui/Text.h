#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/ui/Align.h"
#include "engine/ui/Visual.h"

namespace rv {

// A run of UTF-8 text in a rectangle. fontSize is in canvas units; the
// renderer scales it with the canvas. Lines break at '\n', and at word
// boundaries where wrap is on. A label does not catch presses unless asked
// (takesPointer), so text over a button never hides the button.
class Text : public Visual {
  public:
    std::string text;
    std::string font;  // empty: the game's default font
    int fontSize = 24;
    Align alignment = Align::TopLeft;
    bool bold = false;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // Drawn around every glyph when opaque at all: text that stays readable
    // over a bright sky and dark ground alike.
    glm::vec4 outline{0.0f};
    // Below 1: a one-line text of any length (a player's name) is drawn
    // smaller, down to this share of its size, where it would not fit its
    // box, and cut short with an ellipsis if even that is too wide.
    float smallestScale = 1.0f;

    Text() { takesPointer = false; }
};

// The size a text needs on one line per '\n', in canvas units. The renderer
// installs a measurer that knows its fonts (UISystem::SetTextMeasurer);
// until then EstimateTextSize guesses from the font size.
using TextMeasurer = std::function<glm::vec2(const Text&)>;
glm::vec2 EstimateTextSize(const Text& text);

// The text cut at its end, a code point at a time, with an ellipsis, until
// `widthOf` finds it at most `width` wide; the text itself when it fits.
std::string Elided(std::string text, float width, const std::function<float(const std::string&)>& widthOf);

}  // namespace rv
