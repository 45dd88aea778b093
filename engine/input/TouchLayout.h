#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/TouchPlacement.h"

namespace rv {

// Where each on-screen control sits and how strongly it is drawn, as a
// player arranges them: a value that can be saved, read back, mirrored for a
// left-handed player and checked against a screen before it is used.
struct TouchSlot {
    std::string name;  // the control's object name, "TouchFire", ...
    TouchPlacement placement;
    float opacity = 0.7f;
};

struct TouchLayout {
    std::vector<TouchSlot> slots;
    bool floatingStick = false;
    bool leftHanded = false;  // the move stick's side is the right

    static constexpr float kMinSizeInches = 0.25f;
    static constexpr float kMaxSizeInches = 2.0f;

    TouchSlot* Find(std::string_view name);
    const TouchSlot* Find(std::string_view name) const;

    // Side for side: every control to the mirror place, the look and
    // stick zones to the other half.
    TouchLayout Mirrored() const;
    static TouchPlacement Mirror(const TouchPlacement& p);

    // Makes one slot sound for `screen`: size within the limits above, the
    // opacity within 0..1, and its centre where the whole control is on the
    // screen. Returns what was wrong, empty when nothing was.
    static std::string ClampToScreen(TouchSlot& slot, const ScreenInfo& screen);

    // A slot as text, "anchorX anchorY offsetX offsetY size opacity", and
    // back; nullopt for text that is not six finite numbers.
    static std::string Format(const TouchSlot& slot);
    static std::optional<TouchSlot> Parse(std::string_view name, std::string_view text);
};

// Moves a placement so the control's centre sits at `centre` (widget space),
// keeping its anchor; `gridInches` > 0 snaps the offset to that grid.
TouchPlacement PlacedAt(const TouchPlacement& p, glm::vec2 centre, const ScreenInfo& screen,
                        float gridInches = 0.0f);

}  // namespace rv
