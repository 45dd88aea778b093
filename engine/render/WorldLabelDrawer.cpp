/*
 * Draws a row of picture and text with an optional bar under it for each label the main camera can
 * see. A first pass projects the labels and drops those on hidden layers, off the projection or
 * too far away; the rest are sorted and drawn in a second pass. Each label is measured before it
 * is placed, because its block is built upwards from the projected point and centred on it.
 */
#include "engine/render/WorldLabelDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/WorldSpaceLabel.h"

namespace rv {

void WorldLabelDrawer::Draw(const FrameScene& scene, UiPainter& painter, float canvasScale) {
    const CameraItem* main = scene.MainCamera();
    if (!main || scene.labels.empty()) return;
    const glm::ivec2 screen = painter.Screen();
    m_placed.clear();
    for (const LabelItem& item : scene.labels) {
        if (!main->camera->Draws(item.layer)) continue;
        const auto at = main->camera->WorldToScreen(item.position, screen);
        if (!at || at->z > item.label->maxDistance) continue;
        m_placed.push_back({&item, *at});
    }
    std::sort(m_placed.begin(), m_placed.end(),
              [](const Placed& a, const Placed& b) { return a.screen.z > b.screen.z; });

    for (const Placed& p : m_placed) {
        const WorldSpaceLabel& l = *p.item->label;
        float scale = canvasScale;
        if (l.scaleWithDistance)
            scale *= std::clamp(l.referenceDistance / std::max(p.screen.z, 0.01f), 0.25f, 3.0f);
        // Covers picture, text and bar alike; nothing may leave the loop body before the pop at
        // its end, or later labels would fade too.
        painter.PushOpacity(l.opacity);
        TextStyle style;
        style.pixelSize =
            std::max(GlyphCache::kMinPixelSize, static_cast<int>(std::lround(l.fontSize * scale)));
        style.bold = l.bold;
        style.wrap = false;
        // Measured with the final style, not scaled from a base size, since pixelSize has been
        // rounded and held to a minimum.
        const glm::vec2 textSize = l.text.empty() ? glm::vec2(0.0f) : painter.MeasureText(l.text, style);
        const bool hasPicture = !l.picture.empty();
        const glm::vec2 picSize = hasPicture ? l.pictureSize * scale : glm::vec2(0.0f);
        const float gap = hasPicture && !l.text.empty() ? 6.0f * scale : 0.0f;
        const float rowWidth = picSize.x + gap + textSize.x;
        const float rowHeight = std::max(picSize.y, textSize.y);
        const glm::vec2 barSize = l.showBar ? l.barSize * scale : glm::vec2(0.0f);
        const float barGap = l.showBar && rowHeight > 0.0f ? 3.0f * scale : 0.0f;
        // The block's bottom sits on the point.
        float y = p.screen.y - rowHeight - barGap - barSize.y;
        const float cx = std::round(p.screen.x);
        if (rowHeight > 0.0f) {
            float x = std::round(cx - rowWidth * 0.5f);
            if (hasPicture) {
                painter.Picture({x, y + (rowHeight - picSize.y) * 0.5f, picSize.x, picSize.y}, l.picture);
                x += picSize.x + gap;
            }
            if (!l.text.empty()) {
                std::optional<glm::vec4> shadow;
                // The shadow follows the text's own alpha: text at 0.5 gets a shadow at 0.375,
                // before the label's opacity is applied.
                if (l.textShadow) shadow = glm::vec4(0.0f, 0.0f, 0.0f, 0.75f * l.textColour.a);
                painter.Text(
                    {x, std::round(y + (rowHeight - textSize.y) * 0.5f), textSize.x + 2.0f, textSize.y},
                    l.text, style, l.textColour, shadow);
            }
            y += rowHeight + barGap;
        }
        if (l.showBar) {
            const glm::vec4 back(std::round(cx - barSize.x * 0.5f), std::round(y), barSize.x, barSize.y);
            const float edge = std::max(1.0f, std::round(scale));
            painter.Rect(back, l.barBackColour);
            const float fill = std::clamp(l.barFill, 0.0f, 1.0f);
            // The bar lies inside a rim of at least one pixel. A back 60 wide with an edge of 1
            // and a fill of 0.5 gets a bar 29 wide, growing from the left.
            painter.Rect({back.x + edge, back.y + edge, (back.z - 2 * edge) * fill, back.w - 2 * edge},
                         l.barColour);
        }
        painter.PopOpacity();
    }
}

}  // namespace rv
