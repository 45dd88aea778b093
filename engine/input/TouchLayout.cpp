/*
 * Edits, checks and stores as text the placements of on-screen controls. TouchPlacement::Place
 * decides where a control really lands, so ClampToScreen and PlacedAt both work the stored offset
 * back from the placed rectangle instead of repeating its limits. Parse takes any six finite
 * numbers without checking their ranges; ClampToScreen is what fits a slot to a screen.
 */
#include "engine/input/TouchLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/input/TouchPlacement.h"

namespace rv {

namespace {
float Dpi(const ScreenInfo& screen) {
    return ControlDpi(screen);
}
}  // namespace

TouchSlot* TouchLayout::Find(std::string_view name) {
    for (TouchSlot& s : slots)
        if (s.name == name) return &s;
    return nullptr;
}

const TouchSlot* TouchLayout::Find(std::string_view name) const {
    for (const TouchSlot& s : slots)
        if (s.name == name) return &s;
    return nullptr;
}

// The offset changes sign with the anchor, so the distance to the side edge is kept: anchor 0 with
// offset 1.1 becomes anchor 1 with offset -1.1. Height is untouched.
TouchPlacement TouchLayout::Mirror(const TouchPlacement& p) {
    TouchPlacement m = p;
    m.anchor.x = 1.0f - p.anchor.x;
    m.offsetInches.x = -p.offsetInches.x;
    return m;
}

TouchLayout TouchLayout::Mirrored() const {
    TouchLayout m = *this;
    for (TouchSlot& s : m.slots) s.placement = Mirror(s.placement);
    m.leftHanded = !leftHanded;
    return m;
}

std::string TouchLayout::ClampToScreen(TouchSlot& slot, const ScreenInfo& screen) {
    std::string faults;
    auto note = [&faults](const char* what) {
        if (!faults.empty()) faults += ", ";
        faults += what;
    };
    TouchPlacement& p = slot.placement;
    // Written as a negated range test so that NaN, which fails every comparison, also enters the
    // branch; it then gets the default size, since a clamp could not mend it.
    if (!(p.sizeInches >= kMinSizeInches && p.sizeInches <= kMaxSizeInches)) {
        p.sizeInches = std::isfinite(p.sizeInches) ? std::clamp(p.sizeInches, kMinSizeInches, kMaxSizeInches)
                                                   : TouchPlacement{}.sizeInches;
        note("size");
    }
    if (!(slot.opacity >= 0.0f && slot.opacity <= 1.0f)) {
        slot.opacity = std::isfinite(slot.opacity) ? std::clamp(slot.opacity, 0.0f, 1.0f) : 0.7f;
        note("opacity");
    }
    if (!(p.anchor.x >= 0.0f && p.anchor.x <= 1.0f && p.anchor.y >= 0.0f && p.anchor.y <= 1.0f)) {
        p.anchor = glm::clamp(p.anchor, glm::vec2(0.0f), glm::vec2(1.0f));
        if (!std::isfinite(p.anchor.x) || !std::isfinite(p.anchor.y)) p.anchor = glm::vec2(0.0f);
        note("anchor");
    }
    // The centre where the whole control is on the screen; Place() keeps a
    // stray one on the screen too, but the stored value should say so.
    const float dpi = Dpi(screen);
    // Size and anchor must be mended before this, because Place() computes with both.
    const Rect placed = p.Place(screen);
    const glm::vec2 wanted = AnchorPoint(p.anchor, screen) + p.offsetInches * dpi;
    const glm::vec2 centre = placed.Center();
    // Half a pixel of slack keeps rounding from counting as a fault. At 160 dpi without insets, a
    // half-inch control anchored at 0 with offset 0.1 wants its centre at 16 pixels, is placed at
    // 40, and gets offset 0.25.
    if (!std::isfinite(wanted.x) || !std::isfinite(wanted.y) || std::fabs(wanted.x - centre.x) > 0.5f ||
        std::fabs(wanted.y - centre.y) > 0.5f) {
        p.offsetInches = (centre - AnchorPoint(p.anchor, screen)) / dpi;
        note("off the screen");
    }
    return faults;
}

std::string TouchLayout::Format(const TouchSlot& slot) {
    char text[160];
    const TouchPlacement& p = slot.placement;
    // Four significant digits are kept, so 1.23456 comes back as 1.235. The name,
    // maxScreenFraction and ceilingFraction are not written; a parsed slot has the defaults for
    // the last two.
    std::snprintf(text, sizeof text, "%.4g %.4g %.4g %.4g %.4g %.4g", p.anchor.x, p.anchor.y,
                  p.offsetInches.x, p.offsetInches.y, p.sizeInches, slot.opacity);
    return text;
}

std::optional<TouchSlot> TouchLayout::Parse(std::string_view name, std::string_view text) {
    std::istringstream in{std::string(text)};
    float v[6];
    for (float& f : v)
        if (!(in >> f) || !std::isfinite(f)) return std::nullopt;
    std::string rest;
    if (in >> rest) return std::nullopt;
    TouchSlot slot;
    slot.name = std::string(name);
    slot.placement.anchor = {v[0], v[1]};
    slot.placement.offsetInches = {v[2], v[3]};
    slot.placement.sizeInches = v[4];
    slot.opacity = v[5];
    return slot;
}

TouchPlacement PlacedAt(const TouchPlacement& p, glm::vec2 centre, const ScreenInfo& screen,
                        float gridInches) {
    TouchPlacement moved = p;
    const float dpi = Dpi(screen);
    // Put into the top strip a bottom control is kept out of, it is held
    // from the top edge from now on: where the player puts it, it stays.
    const float half = p.Place(screen).Height() * 0.5f;
    // On a screen 1000 pixels high with a ceiling of 0.84 and a control 100 across, a centre above
    // 790 changes the anchor; still anchored to the bottom, Place() would pull it back down to
    // 790.
    if (p.anchor.y < 0.5f && centre.y > screen.size.y * p.ceilingFraction - half) moved.anchor.y = 1.0f;
    glm::vec2 offset = (centre - AnchorPoint(moved.anchor, screen)) / dpi;
    // Snapping comes before the fit to the screen, so a control held at an edge may end up off the
    // grid.
    if (gridInches > 0.0f) offset = glm::round(offset / gridInches) * gridInches;
    moved.offsetInches = offset;
    // Keep it whole on the screen, as the player sees it.
    const glm::vec2 shown = moved.Place(screen).Center();
    moved.offsetInches = (shown - AnchorPoint(moved.anchor, screen)) / dpi;
    return moved;
}

}  // namespace rv
