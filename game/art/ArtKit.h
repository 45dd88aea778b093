#pragma once
#include <glm/vec4.hpp>

#include "engine/render/Painter.h"

namespace rv::art {

// The common strokes of the game's generated pictures, so they share one look:
// soft top-lit gradients, dark outlines, glossy highlights and drop shadows.

inline const glm::vec4 kInk{0.06f, 0.07f, 0.08f, 0.95f};  // outline colour

// A shape lit from above: lighter at its top, darker at its bottom, outlined.
void Shaded(Painter& p, const Path& shape, glm::vec4 base, float outline = 2.0f, float light = 0.3f,
            float dark = 0.35f);
// The same with a glassy highlight over its upper half, for buttons and badges.
void Glossy(Painter& p, const Path& shape, glm::vec4 base, float outline = 2.0f);
// A pale band over the upper part of a shape's bounding box, clipped to it.
void Sheen(Painter& p, const Path& shape, float strength = 0.35f);
// Darkens the edges of the whole picture.
void Vignette(Painter& p, float strength = 0.5f);
// A button or panel face: rounded, shaded, with a bevel and a darker rim.
void ButtonFace(Painter& p, float x, float y, float w, float h, float radius, glm::vec4 base);
// A round control of the touch layout: translucent dark disc with a light rim.
void TouchDisc(Painter& p, float size, glm::vec4 rim);

}  // namespace rv::art
