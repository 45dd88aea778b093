#pragma once
#include <string>
#include <string_view>

#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Pressable.h"

namespace rv {

class Text;

// A one-line text entry. A click gives it the keyboard focus (the UISystem
// holds the one focused field); typed text is appended up to maxLength
// characters (0: no limit; characters are UTF-8 code points), Backspace takes
// the last character away. Editing ends, with editingFinished, when the player
// confirms (Enter), leaves the field (presses anywhere else, Escape, the field
// or its scene going away) or code calls FinishEditing.
class TextEntry : public Pressable, public PointerListener {
  public:
    // Shows the text; the placeholder shows while the text is empty.
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    Event<const std::string&> valueChanged;
    Event<const std::string&> editingFinished;

    const std::string& GetText() const { return m_text; }
    // Line breaks, control characters and broken UTF-8 are dropped and the
    // limit applies, as for typed text. Notifies valueChanged on a change.
    void SetText(std::string_view text);
    void SetTextQuietly(std::string_view text);
    // The placeholder label's text, or the stored one without a label.
    const std::string& GetPlaceholderText() const;
    void SetPlaceholderText(std::string_view text);
    int GetMaxLength() const { return m_maxLength; }
    // Shortens the current text when it is longer than the new limit.
    void SetMaxLength(int limit);

    bool IsFocused() const;
    void StartEditing();
    void FinishEditing();

    // Editing, as the UISystem delivers it to the focused field.
    void TypeText(std::string_view utf8);
    void Backspace();

    void OnPointerClicked(const PointerEvent&) override;
    void OnFirstFrame() override { UpdateLabels(); }
    void OnDisabled() override;

  private:
    friend class UISystem;
    void Assign(std::string text, bool notify);
    void UpdateLabels();

    std::string m_text;
    std::string m_placeholderText;
    int m_maxLength = 0;
};

}  // namespace rv
