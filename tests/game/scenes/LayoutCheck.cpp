#include "tests/game/scenes/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "engine/input/TouchButton.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/TextGrowth.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureAtlas.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pressable.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Visual.h"

namespace game::test {
namespace {

constexpr float kPhoneDiagonalInches = 6.0f;
constexpr float kSmallestButtonMillimetres = 9.0f;
// Less than this is rounding, not a fault a player sees.
constexpr float kSlackPixels = 2.0f;

std::string Figure(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

std::string Describe(const rv::Rect& r) {
    return "[" + Figure(r.min.x) + "," + Figure(r.min.y) + " " + Figure(r.Width()) + "x" +
           Figure(r.Height()) + "]";
}

// The object's path from its canvas, short enough to read in a failure.
std::string PathOf(const rv::SceneObject& object) {
    std::string path = object.name;
    const rv::SceneObject* parent = object.Parent();
    for (int depth = 0; parent && depth < 2; ++depth, parent = parent->Parent())
        path = parent->name + "/" + path;
    return path;
}

// The widget that answers a touch on this object: itself or the nearest one
// above it that listens to the pointer.
const rv::SceneObject* ListenerAt(const rv::SceneObject* object) {
    for (; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (component->enabled() && dynamic_cast<const rv::PointerListener*>(component.get()))
                return object;
    return nullptr;
}

struct Target {
    const rv::WidgetNode* node;
    rv::Rect visible;
    size_t order;      // in drawing order over every canvas
    size_t layer = 0;  // the canvas, in drawing order
};

// A screen-sized widget that takes hits: whatever was drawn before it and is
// not its own is out of a finger's reach by design (the HUD under the pause
// screen, the settings under the controls editor).
struct Curtain {
    const rv::SceneObject* object;
    size_t order;
};

bool TakesTouches(const rv::WidgetNode& node) {
    if (!node.sensitive || !node.blocksPointer || node.opacity <= 0.01f) return false;
    for (const auto& component : node.object->Components()) {
        if (!component->enabled()) continue;
        if (const auto* pressable = dynamic_cast<const rv::Pressable*>(component.get()))
            if (!pressable->IsSensitive()) return false;
        if (dynamic_cast<const rv::Button*>(component.get()) ||
            dynamic_cast<const rv::TouchControl*>(component.get()))
            return true;
    }
    return false;
}

// `outer` holds `inner` whole, give or take rounding.
bool Holds(const rv::Rect& outer, const rv::Rect& inner) {
    return inner.min.x >= outer.min.x - kSlackPixels && inner.min.y >= outer.min.y - kSlackPixels &&
           inner.max.x <= outer.max.x + kSlackPixels && inner.max.y <= outer.max.y + kSlackPixels;
}

bool IsButton(const rv::SceneObject& object) {
    return object.Get<rv::Button>() || object.Get<rv::TouchButton>();
}

}  // namespace

float ScreenShape::Dpi() const {
    return std::hypot(pixels.x, pixels.y) / kPhoneDiagonalInches;
}

const std::vector<ScreenShape>& LayoutShapes() {
    static const std::vector<ScreenShape> shapes = {
        {"4:3", {800.0f, 600.0f}},    {"16:10", {1280.0f, 800.0f}},   {"16:9", {1280.0f, 720.0f}},
        {"18:9", {2160.0f, 1080.0f}}, {"19.5:9", {2340.0f, 1080.0f}}, {"20:9", {2400.0f, 1080.0f}},
        {"5:3", {800.0f, 480.0f}},    {"18.5:9", {2960.0f, 1440.0f}},
    };
    return shapes;
}

struct LayoutCheck::Fonts {
    rv::TextureAtlas atlas{2048, 1, 64};
    rv::GlyphCache glyphs{atlas};

    glm::vec2 Measure(const rv::Text& text, float pixelsPerUnit, glm::vec2 box, bool wrap) {
        return MeasureAt(text, PixelSize(text, pixelsPerUnit), box, wrap);
    }

    // As the renderer draws it: at the player's text size, grown only as far
    // as its box allows, a step at a time back to its own size, and a text
    // that may shrink on down to its smallest.
    glm::vec2 MeasureDrawn(const rv::Text& text, float pixelsPerUnit, float textScale, glm::vec2 box) {
        const int own = PixelSize(text, pixelsPerUnit);
        const int grown = PixelSize(text, pixelsPerUnit * textScale);
        const float smallest =
            std::isfinite(text.smallestScale) ? std::clamp(text.smallestScale, 0.1f, 1.0f) : 1.0f;
        const int least = PixelSize(text, pixelsPerUnit * smallest);
        const float ownHeight = MeasureAt(text, own, box, text.wrap).y;
        // Grown, on no more lines than at its own size.
        const auto fitsAt = [&](int p, glm::vec2 size) {
            const float sameLines =
                ownHeight * static_cast<float>(p) / static_cast<float>(own) * 1.15f + 1.0f;
            return size.x <= box.x + 0.5f && size.y <= box.y + 0.5f && (p <= own || size.y <= sameLines);
        };
        const int pixels = rv::DrawnPixelSize(
            own, grown, least, [&](int p) { return fitsAt(p, MeasureAt(text, p, box, text.wrap)); });
        glm::vec2 size = MeasureAt(text, pixels, box, text.wrap);
        const auto fits = [&] { return fitsAt(pixels, size); };
        if (smallest < 1.0f && !text.wrap && !fits()) {
            const std::string shown = rv::Elided(text.text, box.x + 0.5f, [&](const std::string& s) {
                return MeasureAt(text, pixels, box, false, s).x;
            });
            size = MeasureAt(text, pixels, box, false, shown);
        }
        return size;
    }

  private:
    static int PixelSize(const rv::Text& text, float pixelsPerUnit) {
        return std::max(rv::GlyphCache::kMinPixelSize,
                        static_cast<int>(std::lround(static_cast<float>(text.fontSize) * pixelsPerUnit)));
    }
    // `shown`: what is drawn in place of the text's own words (a name cut short).
    glm::vec2 MeasureAt(const rv::Text& text, int pixelSize, glm::vec2 box, bool wrap,
                        const std::optional<std::string>& shown = std::nullopt) {
        rv::TextStyle style;
        style.pixelSize = pixelSize;
        style.bold = text.bold || text.font.find("Bold") != std::string::npos;
        style.wrap = wrap;
        style.lineSpacing = text.lineSpacing;
        const glm::vec2 size = rv::LayoutText(glyphs, shown ? *shown : text.text, style, box).size;
        atlas.TakeUploads();  // the pixels are never drawn here
        return size;
    }
};

LayoutCheck::LayoutCheck() : m_fonts(std::make_unique<Fonts>()) {}
LayoutCheck::~LayoutCheck() = default;

void LayoutCheck::InstallMeasurer(rv::UISystem& ui) {
    if (!m_fonts->glyphs.ok()) return;
    Fonts* fonts = m_fonts.get();
    ui.SetTextMeasurer([fonts](const rv::Text& text) {
        return fonts->Measure(text, 1.0f, {0.0f, 0.0f}, false);
    });
}

std::vector<std::string> LayoutCheck::Faults(rv::UISystem& ui, const ScreenShape& shape, bool offersATouch) {
    std::vector<std::string> faults;
    ui.RunLayout();
    const rv::Rect screen{{0.0f, 0.0f}, shape.pixels};
    // Widget space has y up: the top inset comes off the top.
    const rv::Rect safe{{shape.insets.x, shape.insets.w},
                        shape.pixels - glm::vec2(shape.insets.z, shape.insets.y)};
    // What a notch leaves counts as the whole screen for shades and pads.
    const float screenArea = safe.Width() * safe.Height();
    std::vector<Target> targets;
    std::map<const rv::SceneObject*, float> areaOf;
    std::vector<Curtain> curtains;
    std::vector<Target> pictures;  // visible images, which may lie over a target
    std::vector<Target> letters;   // where each text's letters are drawn
    size_t order = 0;
    // Copied: the hit tests below resolve the layers again.
    const std::vector<rv::CanvasLayer> layers = ui.Resolve();
    for (size_t layerIndex = 0; layerIndex < layers.size(); ++layerIndex) {
        const rv::CanvasLayer& layer = layers[layerIndex];
        if (layer.worldSpace) continue;
        for (const rv::WidgetNode& node : layer.nodes) {
            rv::Rect visible = node.clipped ? node.rect.Intersect(node.clip) : node.rect;
            areaOf[node.object] = visible.Width() * visible.Height();
            ++order;
            if (node.image && node.color.a * node.opacity > 0.05f)
                pictures.push_back({&node, visible, order, layerIndex});
            if (node.visual && node.visual->takesPointer && node.blocksPointer &&
                visible.Intersect(safe).Width() * visible.Intersect(safe).Height() >= 0.9f * screenArea)
                curtains.push_back({node.object, order});
            if (visible.IsEmpty() || node.opacity <= 0.01f) continue;
            const std::string name = PathOf(*node.object);
            const bool sensitive = TakesTouches(node);
            const bool hasText = node.text && !node.text->text.empty() && node.color.a > 0.01f;
            if (sensitive || hasText) {
                const rv::Rect inside = visible.Intersect(screen);
                if (visible.Width() - inside.Width() > kSlackPixels ||
                    visible.Height() - inside.Height() > kSlackPixels)
                    faults.push_back("cut by the screen's edge: " + name + " " + Describe(visible));
            }
            if (hasText && !node.rect.IsEmpty()) {
                const glm::vec2 box = node.rect.Size();
                const glm::vec2 need = m_fonts->MeasureDrawn(*node.text, node.scale.y, ui.TextScale(), box);
                // Where the letters are, placed in the box as its alignment puts them.
                const glm::vec2 at{rv::HorizontalFraction(node.text->alignment),
                                   rv::VerticalFraction(node.text->alignment)};
                const glm::vec2 min = node.rect.min + (box - need) * at;
                // A line's box runs a little above the capitals and below
                // most letters; the letters themselves are what may touch.
                const float room = 0.15f * static_cast<float>(node.text->fontSize) * node.scale.y;
                const rv::Rect lines{min + glm::vec2(0.0f, room), min + need - glm::vec2(0.0f, room)};
                const rv::Rect ink = node.clipped ? lines.Intersect(node.clip) : lines;
                if (!ink.IsEmpty()) letters.push_back({&node, ink, order, layerIndex});
                // A line's leading may pass the box; a glyph running out may not.
                const float leading = 0.3f * static_cast<float>(node.text->fontSize) * node.scale.y;
                if (need.x > box.x + kSlackPixels || need.y > box.y + leading + kSlackPixels)
                    faults.push_back("text runs out of its box: " + name + " \"" + node.text->text +
                                     "\" needs " + Figure(need.x) + "x" + Figure(need.y) + " in " +
                                     Figure(box.x) + "x" + Figure(box.y));
            }
            if (!sensitive) continue;
            // A catcher over a quarter of the screen or more is a pad the
            // controls sit on (the look pad, a backdrop), not something aimed at.
            if (visible.Width() * visible.Height() > 0.25f * screenArea) continue;
            targets.push_back({&node, visible, order, layerIndex});
        }
    }
    // Where a finger lands on a target, that target must answer. A target
    // no finger reaches is no fault when a whole screen lies over it (the HUD
    // behind the pause screen); under a panel or another control it is.
    const auto curtained = [&](const Target& t) {
        return std::any_of(curtains.begin(), curtains.end(), [&](const Curtain& c) {
            return c.order > t.order && t.node->object != c.object &&
                   !t.node->object->IsDescendantOf(*c.object);
        });
    };
    std::vector<const Target*> reachable;
    for (const Target& target : targets) {
        if (curtained(target)) continue;
        std::vector<std::string> coveredBy;
        int reached = 0;
        bool behindScreen = false;
        for (float fy : {0.2f, 0.5f, 0.8f})
            for (float fx : {0.2f, 0.5f, 0.8f}) {
                const glm::vec2 at = target.visible.min + target.visible.Size() * glm::vec2(fx, fy);
                const rv::SceneObject* hit = ui.WidgetAt(at);
                const rv::SceneObject* listener = ListenerAt(hit);
                // A button on a card (a locked map's UNLOCK) answers for the card.
                if (listener &&
                    (listener == target.node->object || listener->IsDescendantOf(*target.node->object))) {
                    ++reached;
                    continue;
                }
                const auto area = areaOf.find(hit);
                if (area != areaOf.end() && area->second >= 0.9f * screenArea) behindScreen = true;
                const std::string by = hit ? PathOf(listener ? *listener : *hit) : "nothing";
                if (std::find(coveredBy.begin(), coveredBy.end(), by) == coveredBy.end())
                    coveredBy.push_back(by);
            }
        if (reached == 0 && behindScreen) continue;
        reachable.push_back(&target);
        const rv::Rect inside = target.visible.Intersect(safe);
        if (target.visible.Width() - inside.Width() > kSlackPixels ||
            target.visible.Height() - inside.Height() > kSlackPixels)
            faults.push_back("in the notch's inset: " + PathOf(*target.node->object) + " " +
                             Describe(target.visible));
        // A picture over a control hides it even where touches pass through;
        // one on a canvas below is hidden by the control, text and all. A
        // picture earlier on the control's own canvas is its backdrop.
        for (const Target& picture : pictures) {
            const rv::SceneObject& over = *picture.node->object;
            const rv::SceneObject& control = *target.node->object;
            if (&over == &control || over.IsDescendantOf(control)) continue;
            if (curtained(picture)) continue;
            if (picture.visible.Width() * picture.visible.Height() >= 0.9f * screenArea) continue;
            const rv::Rect both = picture.visible.Intersect(target.visible);
            if (both.Width() <= kSlackPixels || both.Height() <= kSlackPixels) continue;
            const bool onIt = control.IsDescendantOf(over);
            if (!onIt && (picture.order > target.order || picture.layer != target.layer)) {
                faults.push_back("lies on a picture: " + PathOf(control) + " and " + PathOf(over));
                continue;
            }
            // A backdrop, its own panel too, holds the control whole; one it
            // half lies on (a panel it runs out of, a bar it runs into) is a
            // fault to the eye.
            if (!Holds(picture.visible, target.visible) && !Holds(target.visible, picture.visible))
                faults.push_back("lies across a picture's edge: " + PathOf(control) + " and " + PathOf(over) +
                                 " " + Describe(both));
        }
        // Measured whole: a button half scrolled out of its list is as big as ever.
        const rv::Rect& whole = target.node->rect;
        if (IsButton(*target.node->object)) {
            const float mm = std::min(whole.Width(), whole.Height()) * shape.MillimetresPerPixel();
            if (mm < kSmallestButtonMillimetres)
                faults.push_back("button under 9 mm: " + PathOf(*target.node->object) + " " + Figure(mm) +
                                 " mm");
        }
        if (reached < 9) {
            std::string list;
            for (const std::string& by : coveredBy) list += (list.empty() ? "" : ", ") + by;
            faults.push_back(std::string(reached == 0 ? "covered: " : "partly covered: ") +
                             PathOf(*target.node->object) + " by " + list);
        }
    }
    // Letters run into a picture that is not behind them whole (an icon
    // beside its caption, the edge of a panel or a bar).
    const auto drawnOver = [](const Target& picture, const Target& text) {
        return picture.layer > text.layer || (picture.layer == text.layer && picture.order > text.order);
    };
    for (const Target& text : letters) {
        if (curtained(text)) continue;
        const rv::SceneObject& words = *text.node->object;
        // Letters under a solid cover (a locked level's shutter) are not seen.
        const bool hidden = std::any_of(pictures.begin(), pictures.end(), [&](const Target& cover) {
            return drawnOver(cover, text) && cover.node->color.a * cover.node->opacity >= 0.9f &&
                   Holds(cover.visible, text.visible) && !words.IsDescendantOf(*cover.node->object);
        });
        if (hidden) continue;
        for (const Target& picture : pictures) {
            const rv::SceneObject& image = *picture.node->object;
            if (&image == &words || words.IsDescendantOf(image) || image.IsDescendantOf(words)) continue;
            if (curtained(picture) || Holds(picture.visible, text.visible)) continue;
            if (picture.visible.Width() * picture.visible.Height() >= 0.9f * screenArea) continue;
            const rv::Rect both = picture.visible.Intersect(text.visible);
            if (both.Width() > kSlackPixels && both.Height() > kSlackPixels)
                faults.push_back("text touches a picture: " + PathOf(words) + " \"" + text.node->text->text +
                                 "\" and " + PathOf(image) + " " + Describe(both));
        }
    }
    // A curtain nobody can see, or one left over a screen, would leave the
    // player nothing to press: a screen in view always offers something.
    if (offersATouch && reachable.empty()) faults.push_back("nothing in view takes a touch");
    for (size_t i = 0; i < reachable.size(); ++i)
        for (size_t j = i + 1; j < reachable.size(); ++j) {
            const rv::SceneObject& a = *reachable[i]->node->object;
            const rv::SceneObject& b = *reachable[j]->node->object;
            if (a.IsDescendantOf(b) || b.IsDescendantOf(a)) continue;
            const rv::Rect both = reachable[i]->visible.Intersect(reachable[j]->visible);
            if (both.Width() > kSlackPixels && both.Height() > kSlackPixels)
                faults.push_back("touch targets overlap: " + PathOf(a) + " and " + PathOf(b) + " " +
                                 Describe(both));
        }
    return faults;
}

}  // namespace game::test
