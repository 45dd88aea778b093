#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace rv {
class Text;
class TextEntry;
class WidgetRect;
}  // namespace rv

namespace game {

// The blinking bar after the last letter of a text field that has the
// keyboard, so a player sees where typing goes. Hidden when the field has
// no focus.
class TextCaret : public rv::Component {
  public:
    rv::Ref<rv::TextEntry> field;
    rv::Ref<rv::Text> label;      // the field's text, laid out from its left edge
    rv::Ref<rv::WidgetRect> bar;  // the caret itself, a child of the field
    float leftInset = 0.0f;       // where the label's text starts in the field
    float blinkSeconds = 0.5f;    // shown this long, then hidden as long

    bool Shown() const;
    void OnFrame() override;
};

}  // namespace game
