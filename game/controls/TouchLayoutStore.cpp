/*
 * Turns the player's stored arrangement of the on-screen controls into a layout and back. Load
 * starts from the default layout, mirrors it for a left-handed player, then lays each stored slot
 * over its default, and Save writes the slots and both switches under the same keys. ApplyStored
 * puts the loaded result on a scene's controls.
 */
#include "game/controls/TouchLayoutStore.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/UISystem.h"
#include "game/core/ControlSettings.h"
#include "game/core/GameConfiguration.h"

namespace game::touch_layout {

namespace {
using GC = GameConfiguration;
using CS = ControlSettings;

std::string KeyOf(const rv::TouchSlot& slot) {
    return CS::touchSlotKeyPrefix + slot.name;
}
}  // namespace

rv::TouchLayout Default() {
    rv::TouchLayout layout = rv::TouchControlSet::DefaultLayout();
    layout.floatingStick = true;
    return layout;
}

rv::TouchLayout Load(const rv::ScreenInfo& screen) {
    rv::TouchLayout layout = Default();
    // Anything but 1 counts as off, so both switches default to right-handed with a floating
    // stick.
    const bool leftHanded = GC::GetGameIntegerGameValue(CS::leftHandedKey) == 1;
    const bool fixedStick = GC::GetGameIntegerGameValue(CS::fixedStickKey) == 1;
    // A left-handed player's defaults are the mirror of the right-handed ones.
    if (leftHanded) layout = layout.Mirrored();
    layout.floatingStick = !fixedStick;
    // Copied after the switches are applied, so a fallback still respects the chosen hand and
    // stick.
    const rv::TouchLayout fallback = layout;

    std::string clamped;
    for (rv::TouchSlot& slot : layout.slots) {
        const std::string text = GC::GetStringGameKeyValue(KeyOf(slot));
        if (text.empty()) continue;  // never moved: the default
        std::optional<rv::TouchSlot> stored = rv::TouchLayout::Parse(slot.name, text);
        if (!stored) {
            rv::Log::Warning("[Controls] The stored place of " + slot.name + " (\"" + text +
                             "\") cannot be read; the controls are back in their default places.");
            // One unreadable slot drops the whole layout, so stored and default places are never
            // mixed after a failed read.
            return fallback;
        }
        const std::string faults = rv::TouchLayout::ClampToScreen(*stored, screen);
        if (!faults.empty()) clamped += (clamped.empty() ? "" : "; ") + slot.name + ": " + faults;
        // Stored slots are taken as saved and not mirrored again.
        slot = *stored;
    }
    if (!clamped.empty())
        rv::Log::Warning("[Controls] Stored control places were out of bounds and were clamped (" + clamped +
                         ").");
    return layout;
}

void Save(const rv::TouchLayout& layout) {
    for (const rv::TouchSlot& slot : layout.slots)
        GC::SetStringGameKeyValue(KeyOf(slot), rv::TouchLayout::Format(slot));
    GC::SetintegerGameValue(CS::leftHandedKey, layout.leftHanded ? 1 : 0);
    GC::SetintegerGameValue(CS::fixedStickKey, layout.floatingStick ? 0 : 1);
}

void ApplyStored(rv::World& world, rv::TouchControlSet& controls) {
    controls.ApplyLayout(Load(rv::ScreenOf(world)));
    if (rv::TouchButton* fire = controls.fire.Get()) fire->dragLooks = CS::Read().fireDragLook;
}

}  // namespace game::touch_layout
