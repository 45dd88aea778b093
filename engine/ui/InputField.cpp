/*
 * Holds one line of text and keeps the two labels in step with it. Typing, Backspace, the setters
 * and a new limit all end in Assign, which cleans and shortens the text, stops if nothing changed,
 * and otherwise updates the labels and, when asked, emits valueChanged. Focus is held by the
 * UISystem, so gaining, losing and testing it go through there.
 */
#include "engine/ui/InputField.h"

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

void InputField::Assign(std::string text, bool notify) {
    // Cleaning comes before cutting, so dropped characters don't use up the limit.
    text = utf8::SingleLine(text);
    if (m_characterLimit > 0) text = utf8::Truncate(text, static_cast<size_t>(m_characterLimit));
    // Also ends the recursion when a listener sets the same text again.
    if (text == m_text) return;
    m_text = std::move(text);
    UpdateLabels();
    if (notify) {
        // A copy, so listeners that set the text again do not pull it from under the others.
        const std::string value = m_text;
        valueChanged.Emit(value);
    }
}

void InputField::SetText(std::string_view text) {
    Assign(std::string(text), true);
}
void InputField::SetTextWithoutNotify(std::string_view text) {
    Assign(std::string(text), false);
}

const std::string& InputField::GetPlaceholderText() const {
    if (const Text* label = placeholder.Get()) return label->text;
    return m_placeholderText;
}

void InputField::SetPlaceholderText(std::string_view text) {
    m_placeholderText = std::string(text);
    if (Text* label = placeholder.Get()) label->text = m_placeholderText;
}

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = std::max(0, limit);
    // A limit of 3 turns "hello" into "hel" and notifies; a limit the text already meets changes
    // nothing.
    Assign(m_text, true);
}

bool InputField::IsFocused() const {
    const UISystem* ui = SystemOf(*this);
    return ui && ui->FocusedField() == this;
}

void InputField::ActivateInputField() {
    if (!IsSensitive()) return;
    if (UISystem* ui = SystemOf(*this)) ui->SetFocus(this);
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) return;
    // IsFocused() is true only with a UISystem present, so the pointer needs no check here.
    SystemOf(*this)->SetFocus(nullptr);
}

void InputField::TypeText(std::string_view typed) {
    if (!IsSensitive()) return;
    std::string added = utf8::SingleLine(typed);
    if (m_characterLimit > 0) {
        const size_t used = utf8::CountCodePoints(m_text);
        const size_t limit = static_cast<size_t>(m_characterLimit);
        // Must come before the subtraction, which is unsigned and would wrap to a huge number if
        // used exceeded limit.
        if (used >= limit) return;
        added = utf8::Truncate(added, limit - used);
    }
    if (added.empty()) return;
    Assign(m_text + added, true);
}

void InputField::Backspace() {
    if (!IsSensitive() || m_text.empty()) return;
    // Works on a copy because Assign compares with m_text; shortening that directly would look
    // like no change and skip the labels and listeners.
    std::string shorter = m_text;
    utf8::PopBack(shorter);
    Assign(std::move(shorter), true);
}

void InputField::OnPointerClicked(const PointerEvent&) {
    ActivateInputField();
}

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    // Switching the field off leaves it, so what was typed is handed over. At
    // quitting the listeners' objects may already be gone.
    if (IsFocused() && !GetWorld().IsQuitting()) SystemOf(*this)->SetFocus(nullptr);
}

void InputField::UpdateLabels() {
    if (Text* label = textComponent.Get()) label->text = m_text;
    if (Text* label = placeholder.Get()) label->SetEnabled(m_text.empty());
}

}  // namespace rv
