/*
 * Keeps one line of text within a length limit and passes changes on to its labels and listeners.
 * Setting, typing, erasing and changing the limit all go through Assign, which cleans and cuts the
 * text, stores it, updates the labels and then notifies. Focus is not stored here: the field asks
 * the UISystem, whose SetFocus also emits editingFinished.
 */
#include "engine/ui/TextEntry.h"

#include <algorithm>

#include "engine/runtime/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Utf8.h"

namespace rv {

namespace {
UISystem* SystemOf(const Component& c) {
    return c.GetWorld().GetSubsystem<UISystem>();
}
}  // namespace

void TextEntry::Assign(std::string text, bool notify) {
    text = utf8::SingleLine(text);
    if (m_maxLength > 0) text = utf8::Truncate(text, static_cast<size_t>(m_maxLength));
    // Compared after cleaning and cutting, so input that comes out as the same text notifies
    // nobody.
    if (text == m_text) return;
    m_text = std::move(text);
    UpdateLabels();
    if (notify) {
        // A copy, so listeners that set the text again do not pull it from under the others.
        const std::string value = m_text;
        valueChanged.Emit(value);
    }
}

void TextEntry::SetText(std::string_view text) {
    Assign(std::string(text), true);
}
void TextEntry::SetTextQuietly(std::string_view text) {
    Assign(std::string(text), false);
}

const std::string& TextEntry::GetPlaceholderText() const {
    if (const Text* label = placeholder.Get()) return label->text;
    return m_placeholderText;
}

void TextEntry::SetPlaceholderText(std::string_view text) {
    m_placeholderText = std::string(text);
    if (Text* label = placeholder.Get()) label->text = m_placeholderText;
}

void TextEntry::SetMaxLength(int limit) {
    m_maxLength = std::max(0, limit);
    // Lowering the limit can change the text, so it notifies like any other edit.
    Assign(m_text, true);
}

bool TextEntry::IsFocused() const {
    const UISystem* ui = SystemOf(*this);
    return ui && ui->FocusedField() == this;
}

void TextEntry::StartEditing() {
    if (!IsSensitive()) return;
    if (UISystem* ui = SystemOf(*this)) ui->SetFocus(this);
}

void TextEntry::FinishEditing() {
    if (!IsFocused()) return;
    // IsFocused has just found a system, so the pointer is not null here.
    SystemOf(*this)->SetFocus(nullptr);
}

void TextEntry::TypeText(std::string_view typed) {
    if (!IsSensitive()) return;
    std::string added = utf8::SingleLine(typed);
    if (m_maxLength > 0) {
        const size_t used = utf8::CountCodePoints(m_text);
        const size_t limit = static_cast<size_t>(m_maxLength);
        // Returning early also keeps limit - used from wrapping round in unsigned arithmetic. With
        // limit 5 and "abc" held, typing "defg" adds only "de".
        if (used >= limit) return;
        added = utf8::Truncate(added, limit - used);
    }
    if (added.empty()) return;
    Assign(m_text + added, true);
}

void TextEntry::Backspace() {
    if (!IsSensitive() || m_text.empty()) return;
    std::string shorter = m_text;
    // Removes a whole code point, which may be several bytes.
    utf8::PopBack(shorter);
    Assign(std::move(shorter), true);
}

void TextEntry::OnPointerClicked(const PointerEvent&) {
    StartEditing();
}

void TextEntry::OnDisabled() {
    Pressable::OnDisabled();
    // Switching the field off leaves it, so what was typed is handed over. At
    // quitting the listeners' objects may already be gone.
    if (IsFocused() && !GetWorld().IsQuitting()) SystemOf(*this)->SetFocus(nullptr);
}

void TextEntry::UpdateLabels() {
    if (Text* label = textComponent.Get()) label->text = m_text;
    // The placeholder's component is switched on or off, leaving its text untouched.
    if (Text* label = placeholder.Get()) label->SetEnabled(m_text.empty());
}

}  // namespace rv
