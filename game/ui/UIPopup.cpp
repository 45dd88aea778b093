/*
 * Runs one dialog through its life: found parts, a filled-in request, button presses and a
 * shrinking exit. OnCreated looks up the components and layout once, and later code tolerates
 * parts that were not found. Show clears the previous request, stores the new one and connects the
 * buttons, which look up their action in m_buttonparams when pressed. Dismiss only starts the
 * exit: OnFrame then calls ScaleAnimation until the scale reaches its target, and at zero
 * ResetPopup disconnects the buttons. Show, Dismiss and isVisible(bool) all steer that animation
 * through targetScale and isScaling, so the latest call wins.
 */
#include "game/ui/UIPopup.h"

#include <cmath>

#include "engine/runtime/DampedApproach.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetFrame.h"

namespace game {

namespace {

// Scale runs from 0 to 1, so the animation counts as finished within one hundredth of full size.
constexpr float kScaleTolerance = 0.01f;

rv::Text* CaptionOf(rv::SceneObject* button) {
    rv::SceneObject* label = button ? button->Child(0) : nullptr;
    return label ? label->Get<rv::Text>() : nullptr;
}

// The size of the root UI surface the popup lives on, in its units.
glm::vec2 SurfaceSize(const rv::SceneObject& object) {
    const rv::Canvas* canvas = rv::RootCanvasOf(object);
    // Without a root canvas the size is zero, so Show hands the animator a zero offset whichever
    // edge was drawn.
    if (!canvas) return {0.0f, 0.0f};
    const rv::ScreenInfo screen = rv::ScreenOf(object.GetWorld());
    return canvas->CanvasRect(screen).Size();
}

}  // namespace

void UIPopup::OnCreated() {
    canvasGroup.Reset(Get<rv::OpacityGroup>());
    uiCom.Reset(Get<UIElementAnimationController>());
    audioSource.Reset(Get<rv::AudioSource>());
    FindLayout();
}

// Looks the parts up by name and accepts a match only directly under the expected parent; a match
// deeper down counts as absent. Each field is Reset even when nothing is found, so it ends up null
// and users of the fields must check.
void UIPopup::FindLayout() {
    rv::SceneObject& root = Object();
    rv::SceneObject* header = root.Child(0) ? root.Child(0)->Child(0) : nullptr;
    rv::SceneObject* titleObject = header ? header->FindChild("Title") : nullptr;
    if (titleObject && titleObject->Parent() != header) titleObject = nullptr;  // direct child only
    title.Reset(titleObject ? titleObject->Get<rv::Text>() : nullptr);

    rv::SceneObject* descriptionObject = root.FindChild("Description");
    if (descriptionObject && descriptionObject->Parent() != &root) descriptionObject = nullptr;
    description.Reset(descriptionObject ? descriptionObject->Get<rv::Text>() : nullptr);

    rv::SceneObject* row = root.FindChild("Buttons");
    if (row && row->Parent() != &root) row = nullptr;
    buttons.Reset(row);
    rv::Ref<rv::Button>* buttonFields[3] = {&button1, &button2, &button3};
    rv::Ref<rv::Text>* captionFields[3] = {&button1Text, &button2Text, &button3Text};
    for (int i = 0; i < 3; ++i) {
        // Objects are numbered from 1 and the arrays from 0: i = 0 finds "Button1" and fills
        // button1 and button1Text.
        rv::SceneObject* button = row ? row->FindChild("Button" + std::to_string(i + 1)) : nullptr;
        if (button && button->Parent() != row) button = nullptr;
        buttonFields[i]->Reset(button ? button->Get<rv::Button>() : nullptr);
        captionFields[i]->Reset(CaptionOf(button));
    }

    std::string missing;
    if (!title) missing += " Title";
    if (!description) missing += " Description";
    if (!buttons) missing += " Buttons";
    if (!button1 || !button2 || !button3) missing += " Button1..Button3";
    if (!missing.empty())
        rv::Log::Warning("[UIPopup] '" + root.name + "' lacks parts of its layout:" + missing +
                         "; those parts stay empty.");
}

rv::Button* UIPopup::ButtonAt(int i) const {
    const rv::Ref<rv::Button>* fields[3] = {&button1, &button2, &button3};
    return (i >= 0 && i < 3) ? fields[i]->Get() : nullptr;
}

rv::Text* UIPopup::CaptionAt(int i) const {
    const rv::Ref<rv::Text>* fields[3] = {&button1Text, &button2Text, &button3Text};
    return (i >= 0 && i < 3) ? fields[i]->Get() : nullptr;
}

void UIPopup::Show(UIPopupType type, const std::string& titleText, const std::string& descriptionText,
                   PopupButtonParams buttonparams) {
    m_entryEdge = static_cast<PopupInEffects>(GetWorld().GetRandom().Between(0, kPopupInEffectsCount));
    // A request that arrives while the last popup is still shrinking takes
    // over: the shrink would otherwise reset the new buttons when it ends.
    isScaling = false;
    currentVelocity = 0.0f;
    targetScale = 1.0f;
    // Must come before the buttons are bound: it drops the handlers of the previous request, which
    // would otherwise run along with the new ones on a press. It also turns the row and buttons
    // back on, so the code below only has to switch off what this type does not use.
    ResetPopup();

    const glm::vec2 surface = SurfaceSize(Object());
    // The offset is one whole surface along one axis, with y pointing up. On a surface of 1920 by
    // 1080, Left gives (-1920, 0, 0) and Top gives (0, 1080, 0).
    glm::vec3 offset{0.0f};
    switch (m_entryEdge) {
        case PopupInEffects::Left:
            offset = {-surface.x, 0.0f, 0.0f};
            break;
        case PopupInEffects::Right:
            offset = {surface.x, 0.0f, 0.0f};
            break;
        case PopupInEffects::Top:
            offset = {0.0f, surface.y, 0.0f};
            break;
        case PopupInEffects::Bottom:
            offset = {0.0f, -surface.y, 0.0f};
            break;
    }
    if (UIElementAnimationController* animator = uiCom.Get()) animator->SetStartPos(offset);

    // Stored before BindButton runs, because both the captions and the pressed buttons read this
    // member and not the argument.
    m_buttonparams = std::move(buttonparams);
    if (rv::Text* t = title.Get()) t->text = titleText;
    if (rv::Text* d = description.Get()) d->text = descriptionText;
    int shown = 0;
    switch (type) {
        case UIPopupType::OneButtonPopup:
            shown = 1;
            break;
        case UIPopupType::TwoButtonPopup:
            shown = 2;
            break;
        case UIPopupType::ThreeButtonPopup:
            shown = 3;
            break;
        case UIPopupType::LoadingPopup:
            shown = 0;
            break;
    }
    if (shown == 0) {
        if (rv::SceneObject* row = buttons.Get()) row->SetOn(false);
    } else {
        if (static_cast<int>(m_buttonparams.size()) < shown)
            rv::Log::Warning("[UIPopup] \"" + titleText + "\" asks for " + std::to_string(shown) +
                             " buttons but brings " + std::to_string(m_buttonparams.size()) +
                             " captions; the missing buttons show no caption and do nothing.");
        // For TwoButtonPopup shown is 2, so buttons 1 and 2 are bound and button 3 is switched
        // off.
        for (int i = 0; i < 3; ++i) {
            if (i < shown) {
                BindButton(i);
            } else if (rv::Button* button = ButtonAt(i)) {
                button->Object().SetOn(false);
            }
        }
    }

    if (UIElementAnimationController* animator = uiCom.Get()) animator->SetEnabled(true);
    // Full size and opacity at once, since the entrance is not a scaling one. It also undoes a
    // shrink cut short, for instance one that had got down to 0.4.
    SetScale(1.0f);
    if (rv::AudioSource* sound = audioSource.Get()) sound->Play();
}

void UIPopup::BindButton(int i) {
    const bool present = i < static_cast<int>(m_buttonparams.size());
    if (rv::Text* caption = CaptionAt(i))
        caption->text = present ? m_buttonparams[static_cast<size_t>(i)].first : "";
    rv::Button* button = ButtonAt(i);
    if (!button) return;
    rv::Ref<UIPopup> self(this);
    // The handler holds a Ref and an index, not a pointer to the pair, so it does nothing if the
    // popup is gone or the current list is too short for i.
    button->clicked.Connect([self, i] {
        UIPopup* popup = self.Get();
        if (!popup || i >= static_cast<int>(popup->m_buttonparams.size())) return;
        // The action may open the next popup, which replaces the list it
        // lives in; run it from a copy.
        const std::function<void()> action = popup->m_buttonparams[static_cast<size_t>(i)].second;
        if (action) action();
    });
}

// Returns at once; the shrink happens over the following frames. The handlers and the stored
// request stay in place until the scale settles at zero.
void UIPopup::Dismiss() {
    if (UIElementAnimationController* animator = uiCom.Get()) animator->SetEnabled(false);
    targetScale = 0.0f;
    isScaling = true;
}

// Restores the neutral state that Show builds on: row and buttons on, nothing connected. The texts
// and m_buttonparams are left as they are.
void UIPopup::ResetPopup() {
    if (rv::SceneObject* row = buttons.Get()) row->SetOn(true);
    for (int i = 0; i < 3; ++i) {
        if (rv::Button* button = ButtonAt(i)) {
            button->Object().SetOn(true);
            button->clicked.DisconnectAll();
        }
    }
}

// Animates toward shown or hidden without touching the texts, the sound or the entrance animator.
// Show and Dismiss do not update visibility, so the getter reports only what was last set here.
void UIPopup::isVisible(bool on) {
    visibility = on;
    targetScale = on ? 1.0f : 0.0f;
    isScaling = true;
}

bool UIPopup::IsApproximately(float a, float b, float tolerance) {
    return std::fabs(a - b) < tolerance;
}

// The one place that writes the scale, keeping currentScale, the object's scale and the group's
// opacity equal, so shrinking also fades.
void UIPopup::SetScale(float s) {
    currentScale = s;
    Object().localScale = glm::vec3(s);
    if (rv::OpacityGroup* group = canvasGroup.Get()) group->opacity = s;
}

void UIPopup::OnFrame() {
    if (isScaling) ScaleAnimation();
}

// Takes one damped step per frame from the object's present scale; currentVelocity carries over
// between frames.
void UIPopup::ScaleAnimation() {
    const float s =
        rv::DampedApproach(Object().localScale.x, targetScale, currentVelocity, timeToScale, GetTime().delta);
    SetScale(s);
    if (!IsApproximately(s, targetScale, kScaleTolerance)) return;
    // Snaps to the exact target so no sliver remains: with target 0, a step ending at 0.009 is
    // within the tolerance and becomes 0.
    SetScale(targetScale);
    isScaling = false;
    // The exact comparison works because targetScale is only ever assigned the literals 0 and 1. A
    // scale that settles at 1 keeps its buttons connected.
    if (targetScale == 0.0f) ResetPopup();
}

}  // namespace game
