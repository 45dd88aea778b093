/*
 * Runs the keys page: it holds a working copy of the key choices and the index of the row waiting
 * for a key, -1 when none is. Listen sets that index, OnFrame feeds the next pressed key to
 * KeyChoices, and an accepted change goes through Keep, which stores it, hands it to the rig and
 * redraws. OnAfterFrame deals with the back key.
 */
#include "game/controls/KeyBindingsPage.h"

#include "engine/input/InputRig.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/Text.h"
#include "game/controls/InputChoices.h"
#include "game/core/GameConfiguration.h"

namespace game {

bool KeyBindingsPage::IsOpen() const {
    const rv::SceneObject* s = screen.Get();
    return s && s->IsOnInTree();
}

void KeyBindingsPage::Open() {
    // Reads the store afresh, without logging bad entries again.
    m_keys = KeyChoices::Read(/*report=*/false);
    m_listening = -1;
    if (rv::SceneObject* s = screen.Get()) s->SetOn(true);
    Refresh();
}

void KeyBindingsPage::Close() {
    m_listening = -1;
    if (rv::SceneObject* s = screen.Get()) s->SetOn(false);
}

void KeyBindingsPage::Listen(size_t action) {
    if (action >= KeyChoices::Actions().size()) return;
    m_listening = static_cast<int>(action);
    Refresh();
}

void KeyBindingsPage::ResetToDefaults() {
    m_keys.ResetToDefaults();
    m_listening = -1;
    Keep();
}

void KeyBindingsPage::ToggleMouseTouch() {
    rv::InputRig* rig = GetWorld().GetSubsystem<rv::InputRig>();
    // Flips what the rig does now, not what is stored, as a launch setting can make the two
    // differ. Without a rig this stores "on".
    const bool on = !(rig && rig->MouseAsFinger());
    StoreMouseTouch(on);
    if (rig) rig->SetMouseAsFinger(on);
    Refresh();
}

void KeyBindingsPage::OnFrame() {
    if (!IsOpen() || m_listening < 0) return;
    const rv::InputRig* rig = GetWorld().GetSubsystem<rv::InputRig>();
    const SDL_Scancode key = rig ? rig->KeyPressedThisFrame() : SDL_SCANCODE_UNKNOWN;
    if (key == SDL_SCANCODE_UNKNOWN) return;
    // A refused key, such as Alt, leaves the row waiting for another.
    if (m_keys.Choose(static_cast<size_t>(m_listening), key)) {
        m_listening = -1;
        Keep();
        GameConfiguration::PlayButtonSound();
    }
}

void KeyBindingsPage::OnAfterFrame() {
    // After every OnFrame: the screen manager has seen the page open and left
    // the back key to it.
    if (!IsOpen()) return;
    const rv::InputRig* rig = GetWorld().GetSubsystem<rv::InputRig>();
    if (!rig || !rig->BackKeyReleased()) return;
    // Choose refuses Escape, so a waiting row is still waiting when the key's release arrives; the
    // first release stops the wait and a second closes the page.
    if (m_listening >= 0) {
        m_listening = -1;
        Refresh();
    } else {
        Close();
    }
}

void KeyBindingsPage::Keep() {
    m_keys.Write();
    if (rv::InputRig* rig = GetWorld().GetSubsystem<rv::InputRig>()) m_keys.ApplyTo(*rig);
    Refresh();
}

void KeyBindingsPage::Refresh() {
    if (rv::Text* t = txt_MouseTouch.Get()) {
        const rv::InputRig* rig = GetWorld().GetSubsystem<rv::InputRig>();
        t->text = rig && rig->MouseAsFinger() ? "ON" : "OFF";
    }
    // Rows and actions share one index, so txt_Keys must be in the order of KeyChoices::Actions().
    for (size_t i = 0; i < txt_Keys.size(); ++i)
        if (rv::Text* t = txt_Keys[i].Get())
            t->text =
                static_cast<int>(i) == m_listening ? "PRESS A KEY" : KeyChoices::KeyCaption(m_keys.KeyOf(i));
}

}  // namespace game
