/*
 * Blinks a caret bar and keeps it at the end of a field's text. Each frame the focus and the clock
 * decide whether the bar is on, and while it is lit the label is measured again to place it.
 */
#include "game/ui/TextCaret.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetRect.h"

namespace game {

bool TextCaret::Shown() const {
    const rv::WidgetRect* caret = bar.Get();
    return caret && caret->Object().IsOn();
}

void TextCaret::OnFrame() {
    rv::WidgetRect* caret = bar.Get();
    if (!caret) return;
    const rv::TextEntry* entry = field.Get();
    const bool focused = entry && entry->IsFocused();
    // A period is one lit and one dark half: 0.5 gives 1.0 s, lit while the remainder is under
    // 0.5. The floor of 0.05 keeps the divisor above zero when blinkSeconds is 0.
    const double period = std::max(0.05, 2.0 * static_cast<double>(blinkSeconds));
    const bool lit = focused && std::fmod(GetTime().realTime(), period) < period * 0.5;
    if (caret->Object().IsOn() != lit) caret->Object().SetOn(lit);
    if (!lit) return;
    float width = 0.0f;
    // With no label or no text the width stays 0 and the caret stands at the inset.
    if (const rv::Text* text = label.Get(); text && !text->text.empty()) {
        const rv::UISystem* ui = GetWorld().GetSubsystem<rv::UISystem>();
        const rv::TextMeasurer& measure = ui ? ui->GetTextMeasurer() : rv::TextMeasurer{};
        width = measure ? measure(*text).x : rv::EstimateTextSize(*text).x;
    }
    caret->anchoredPosition.x = leftInset + width + 2.0f;
}

}  // namespace game
