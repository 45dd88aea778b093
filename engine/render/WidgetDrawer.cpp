/*
 * Turns laid-out canvas layers into rectangles, pictures and text on a UiPainter. Both public
 * entry points store the UISystem's text scale, then give DrawLayer a mapping from y-up canvas
 * rectangles to top-down pixel rectangles, along with a scale k. DrawLayer handles the clips and
 * passes nodes on to DrawNode, which paints an image or a text; FittedStyle settles a text's pixel
 * size before it is drawn. The widget count adds up over both entry points until ResetCount.
 */
#include "engine/render/WidgetDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/TextGrowth.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace rv {
namespace {

// The pixel size is rounded to the nearest whole number and never falls below kMinPixelSize,
// however small the scale.
TextStyle StyleOf(const Text& text, float scale) {
    TextStyle style;
    style.pixelSize =
        std::max(GlyphCache::kMinPixelSize, static_cast<int>(std::lround(text.fontSize * scale)));
    style.bold = text.bold || text.font.find("Bold") != std::string::npos;
    style.wrap = text.wrap;
    style.lineSpacing = text.lineSpacing;
    // The alignment fractions are cut into three bands at a quarter and three quarters, so 0.5
    // lands on Centre or Middle. Vertically a high fraction means the top.
    const float h = HorizontalFraction(text.alignment), v = VerticalFraction(text.alignment);
    style.horizontal = h < 0.25f ? TextHAlign::Left : h > 0.75f ? TextHAlign::Right : TextHAlign::Centre;
    style.vertical = v > 0.75f ? TextVAlign::Top : v < 0.25f ? TextVAlign::Bottom : TextVAlign::Middle;
    return style;
}

}  // namespace

// A node with both an image and a text draws only the image. Nodes that are fully faded or have no
// area return before they are counted.
void WidgetDrawer::DrawNode(const WidgetNode& node, glm::vec4 rect, float k, UiPainter& painter) {
    const float opacity = node.color.a * node.opacity;
    if (opacity <= 0.0f || rect.z <= 0.0f || rect.w <= 0.0f) return;
    const glm::vec4 colour(glm::vec3(node.color), opacity);
    const float scale = node.scale.y * k;
    if (node.image) {
        const Image& image = *node.image;
        ++m_drawn;
        PictureFill fill;
        const bool filled = image.type == ImageType::Fill;
        if (filled) {
            fill.method = image.fillStyle;
            fill.amount = image.GetFillFraction();
            fill.origin = image.fillFrom;
            fill.clockwise = image.fillClockwise;
        }
        // A plain colour fills like a picture does: a bar at 0 shows nothing.
        if (image.sprite.empty()) {
            painter.Rect(rect, colour, filled ? &fill : nullptr);
            return;
        }
        painter.Picture(rect, image.sprite, colour, scale, filled ? &fill : nullptr, image.keepAspect,
                        image.type == ImageType::NinePatch);
    } else if (node.text && !node.text->text.empty()) {
        ++m_drawn;
        const glm::vec4 rim = node.text->outline;
        std::optional<glm::vec4> outline;
        // The rim fades with the node's opacity but not with the alpha of the text colour: a rim
        // alpha of 0.8 at opacity 0.5 gives 0.4.
        if (rim.a > 0.0f) outline = glm::vec4(glm::vec3(rim), rim.a * node.opacity);
        const Text& text = *node.text;
        const TextStyle style = FittedStyle(text, rect, scale, painter);
        // A name too long even at its smallest ends in an ellipsis at its box's edge.
        const bool elide = text.smallestScale < 1.0f && !text.wrap;
        // The half pixel matches the slack in FittedStyle, so a text that fitted there is not cut
        // here over a rounding difference.
        const std::string shown =
            elide ? Elided(text.text, rect.z + 0.5f,
                           [&](const std::string& s) { return painter.MeasureText(s, style).x; })
                  : text.text;
        painter.Text(rect, shown, style, colour, std::nullopt, outline);
    }
}

// Tries sizes between the one at the player's text scale and the smallest allowed. With a font
// size of 20, scale 1, text scale 1.5 and smallestScale 0.5, the wanted size is 30, the own size
// 20 and the least 10, unless kMinPixelSize is higher.
TextStyle WidgetDrawer::FittedStyle(const Text& text, glm::vec4 rect, float scale, UiPainter& painter) const {
    TextStyle style = StyleOf(text, scale * m_textScale);
    // A smallestScale that is not finite counts as 1, which means no shrinking; clamping alone
    // would not catch a NaN.
    const float smallest =
        std::isfinite(text.smallestScale) ? std::clamp(text.smallestScale, 0.1f, 1.0f) : 1.0f;
    if (m_textScale <= 1.0f && smallest >= 1.0f) return style;
    // Larger text grows only as far as its box allows, on as many lines as
    // at its own size (a caption does not break in two): a label that fits
    // at its own size still fits, one size step at a time down to that size,
    // and one that may shrink goes on down to its smallest.
    const int own = StyleOf(text, scale).pixelSize;
    const float ownHeight = painter.MeasureText(text.text, StyleOf(text, scale), text.wrap ? rect.z : 0.0f).y;
    const auto fits = [&](const TextStyle& s) {
        const glm::vec2 size = painter.MeasureText(text.text, s, s.wrap ? rect.z : 0.0f);
        // The own height scaled to the tried size, plus some slack, tells whether a line was
        // added. From size 20 and height 24, size 30 may be up to 24 * 30 / 20 * 1.15 + 1 = 42.4
        // high; a second line would exceed that.
        const float sameLines =
            ownHeight * static_cast<float>(s.pixelSize) / static_cast<float>(own) * 1.15f + 1.0f;
        return size.x <= rect.z + 0.5f && size.y <= rect.w + 0.5f &&
               (s.pixelSize <= own || size.y <= sameLines);
    };
    // The floor is a share of the size without the player's text scale, so raising that setting
    // does not raise the floor.
    const int least = std::max(GlyphCache::kMinPixelSize, StyleOf(text, scale * smallest).pixelSize);
    style.pixelSize = DrawnPixelSize(own, style.pixelSize, least, [&](int pixelSize) {
        TextStyle s = style;
        s.pixelSize = pixelSize;
        return fits(s);
    });
    return style;
}

template <class ToScreen>
void WidgetDrawer::DrawLayer(const CanvasLayer& layer, UiPainter& painter, ToScreen toScreen, float k) {
    for (const WidgetNode& node : layer.nodes) {
        if (!node.visual || !node.drawVisual) continue;
        if (node.clipped) {
            const glm::vec4 clip = toScreen(node.clip);
            // This skip comes before PushClip, so each push is still matched by its PopClip.
            if (clip.z <= 0.0f || clip.w <= 0.0f) continue;
            painter.PushClip(clip);
            DrawNode(node, toScreen(node.rect), k, painter);
            painter.PopClip();
        } else {
            DrawNode(node, toScreen(node.rect), k, painter);
        }
    }
}

void WidgetDrawer::DrawScreenCanvases(UISystem& ui, UiPainter& painter) {
    m_textScale = ui.TextScale();
    const float height = static_cast<float>(painter.Screen().y);
    // Widget space has y going up from the bottom; the batch counts rows from the top.
    const auto toScreen = [height](const Rect& r) {
        // The top edge comes from the rectangle's max.y: on a screen 1080 high, y from 100 to 150
        // becomes top 930, height 50.
        return glm::vec4(r.min.x, height - r.max.y, r.Width(), r.Height());
    };
    for (const CanvasLayer& layer : ui.Layers())
        if (!layer.worldSpace) DrawLayer(layer, painter, toScreen, 1.0f);
}

void WidgetDrawer::DrawWorldCanvases(UISystem& ui, const FrameScene& scene, UiPainter& painter) {
    m_textScale = ui.TextScale();
    const CameraItem* main = scene.MainCamera();
    if (!main) return;
    const glm::ivec2 screen = painter.Screen();
    // The clamp keeps the tangent below finite and above zero.
    const float fov = glm::radians(std::clamp(main->camera->fieldOfView, 0.5f, 179.0f));
    // Pixels covered by one world unit at distance 1: 1080 rows at 60 degrees give about 935, so
    // at distance 10 a unit covers about 94.
    const float pixelsPerMetreAtOne = static_cast<float>(screen.y) / (2.0f * std::tan(fov * 0.5f));
    m_placed.clear();
    for (const CanvasLayer& layer : ui.Layers()) {
        if (!layer.worldSpace || !layer.canvas) continue;
        const SceneObject& object = layer.canvas->Object();
        if (!main->camera->Draws(object.layer)) continue;
        const auto at = main->camera->WorldToScreen(object.Position(), screen);
        if (!at) continue;
        const float unit = layer.canvas->worldScale * object.localScale.x;
        // The lower limit on the distance avoids a division by zero and bounds the size of a
        // canvas right at the eye.
        m_placed.push_back({&layer, *at, unit * pixelsPerMetreAtOne / std::max(at->z, 0.01f)});
    }
    std::sort(m_placed.begin(), m_placed.end(),
              [](const Placed& a, const Placed& b) { return a.screen.z > b.screen.z; });
    for (const Placed& p : m_placed) {
        const float k = p.pixelsPerUnit;
        // Canvas units around the canvas's placementPoint, which sits on the object's position.
        const auto toScreen = [&p, k](const Rect& r) {
            return glm::vec4(p.screen.x + r.min.x * k, p.screen.y - r.max.y * k, r.Width() * k,
                             r.Height() * k);
        };
        DrawLayer(*p.layer, painter, toScreen, k);
    }
}

}  // namespace rv
