/*
 * Builds icon outlines as paths from simple pieces, with no colour or drawing of its own.
 * Coordinates are fractions of the box size s with y pointing down, so a shape keeps its
 * proportions at any size. Separate pieces are made to overlap slightly, so that filling the
 * joined path leaves no gap between them. Callers choose the paint, and may move, scale or turn
 * the result.
 */
#include "game/art/IconShapes.h"

#include <cmath>

namespace rv::art {
namespace {
constexpr float kPi = 3.14159265f;

// Returns steps + 1 points, both ends included. With y down, growing angles run clockwise on
// screen, and pi to 2 pi is the upper half.
Path::Contour Arc(glm::vec2 c, float r, float from, float to, int steps = 24) {
    Path::Contour pts;
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * i / steps;
        pts.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * r);
    }
    return pts;
}
}  // namespace

Path SkullShape(float s) {
    Path p = Path::Ellipse({s * 0.5f, s * 0.42f}, s * 0.34f, s * 0.32f);
    p.Add(Path::RoundedRect(s * 0.3f, s * 0.55f, s * 0.4f, s * 0.3f, s * 0.08f));
    return p;
}

// These are shapes to paint over SkullShape in a dark colour, not cuts in it. The three tooth
// slots end at 0.85, level with the bottom of the jaw.
Path SkullHoles(float s) {
    Path p = Path::Ellipse({s * 0.37f, s * 0.47f}, s * 0.085f, s * 0.1f);
    p.Add(Path::Ellipse({s * 0.63f, s * 0.47f}, s * 0.085f, s * 0.1f));
    p.Add(Path::FromPoints({{s * 0.5f, s * 0.58f}, {s * 0.45f, s * 0.68f}, {s * 0.55f, s * 0.68f}}));
    for (int i = 0; i < 3; ++i) p.Add(Path::Rect(s * (0.375f + i * 0.1f), s * 0.75f, s * 0.035f, s * 0.1f));
    return p;
}

Path ArrowUp(float s) {
    return Path::FromPoints({{s * 0.5f, s * 0.18f},
                             {s * 0.8f, s * 0.5f},
                             {s * 0.62f, s * 0.5f},
                             {s * 0.62f, s * 0.8f},
                             {s * 0.38f, s * 0.8f},
                             {s * 0.38f, s * 0.5f},
                             {s * 0.2f, s * 0.5f}});
}

Path ChevronsDown(float s) {
    Path p;
    for (float y : {0.3f, 0.52f})
        p.Add(Path::Stroke({{s * 0.26f, s * y}, {s * 0.5f, s * (y + 0.18f)}, {s * 0.74f, s * y}}, s * 0.1f));
    return p;
}

Path CircularArrow(float s) {
    const glm::vec2 c(s * 0.5f);
    Path p = Path::Stroke(Arc(c, s * 0.28f, -kPi * 0.35f, kPi * 1.25f), s * 0.09f);
    // This repeats the first angle and the radius of the arc above, so the arrowhead sits on the
    // arc's start. Change them together.
    const glm::vec2 tip = c + glm::vec2(std::cos(-kPi * 0.35f), std::sin(-kPi * 0.35f)) * s * 0.28f;
    p.Add(Path::FromPoints({tip + glm::vec2(-s * 0.14f, -s * 0.06f), tip + glm::vec2(s * 0.12f, -s * 0.1f),
                            tip + glm::vec2(s * 0.02f, s * 0.14f)}));
    return p;
}

Path SwapArrows(float s) {
    Path p = Path::Stroke({{s * 0.24f, s * 0.38f}, {s * 0.66f, s * 0.38f}}, s * 0.08f);
    p.Add(Path::FromPoints({{s * 0.64f, s * 0.26f}, {s * 0.82f, s * 0.38f}, {s * 0.64f, s * 0.5f}}));
    p.Add(Path::Stroke({{s * 0.34f, s * 0.64f}, {s * 0.76f, s * 0.64f}}, s * 0.08f));
    p.Add(Path::FromPoints({{s * 0.36f, s * 0.52f}, {s * 0.18f, s * 0.64f}, {s * 0.36f, s * 0.76f}}));
    return p;
}

Path PauseBars(float s) {
    Path p = Path::RoundedRect(s * 0.3f, s * 0.26f, s * 0.14f, s * 0.48f, s * 0.03f);
    p.Add(Path::RoundedRect(s * 0.56f, s * 0.26f, s * 0.14f, s * 0.48f, s * 0.03f));
    return p;
}

Path PlayTriangle(float s) {
    return Path::FromPoints({{s * 0.36f, s * 0.24f}, {s * 0.76f, s * 0.5f}, {s * 0.36f, s * 0.76f}});
}

// Here and in PlusShape, t is the bar width as a fraction of s, not in pixels.
Path Cross(float s, float t) {
    Path p = Path::Stroke({{s * 0.28f, s * 0.28f}, {s * 0.72f, s * 0.72f}}, s * t);
    p.Add(Path::Stroke({{s * 0.72f, s * 0.28f}, {s * 0.28f, s * 0.72f}}, s * t));
    return p;
}

Path Tick(float s) {
    return Path::Stroke({{s * 0.24f, s * 0.52f}, {s * 0.42f, s * 0.7f}, {s * 0.76f, s * 0.3f}}, s * 0.11f);
}

Path Reticle(float s) {
    const glm::vec2 c(s * 0.5f);
    Path p = Path::Ring(c, s * 0.3f, s * 0.24f);
    for (glm::vec2 d : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)})
        p.Add(Path::Stroke({c + d * s * 0.1f, c + d * s * 0.4f}, s * 0.06f));
    return p;
}

Path BulletShape(float s) {
    Path p = Path::RoundedRect(s * 0.38f, s * 0.42f, s * 0.24f, s * 0.4f, s * 0.02f);
    // The ellipse is as wide as the case and centred on its top edge, so only its upper half
    // shows, as the bullet's nose.
    p.Add(Path::Ellipse({s * 0.5f, s * 0.42f}, s * 0.12f, s * 0.26f));
    return p;
}

Path HeartShape(float s) {
    Path::Contour pts;
    // The loop stops before 64 because that point would repeat the first one.
    for (int i = 0; i < 64; ++i) {
        const float t = 2 * kPi * i / 64.0f;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve's y grows upward, so it is subtracted. At t = pi, y is -17 and the bottom tip
        // lands at 0.47 + 0.374 = 0.844 of s.
        pts.push_back({s * 0.5f + x * s * 0.022f, s * 0.47f - y * s * 0.022f});
    }
    return Path::FromPoints(pts);
}

Path PlusShape(float s, float t) {
    Path p = Path::RoundedRect(s * (0.5f - t * 0.5f), s * 0.22f, s * t, s * 0.56f, s * 0.03f);
    p.Add(Path::RoundedRect(s * 0.22f, s * (0.5f - t * 0.5f), s * 0.56f, s * t, s * 0.03f));
    return p;
}

Path GearShape(float s) {
    const glm::vec2 c(s * 0.5f);
    Path::Contour pts;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        const float a = 2 * kPi * i / (teeth * 4);
        // Four points make one tooth: two on the outer radius, then two on the inner one, 11.25
        // degrees apart.
        const float r = (i % 4 < 2) ? s * 0.38f : s * 0.29f;
        pts.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * r);
    }
    Path p = Path::FromPoints(pts);
    // AddHole takes a contour, so the circle's outline is taken out of its path.
    p.AddHole(Path::Circle(c, s * 0.13f).Contours()[0]);
    return p;
}

Path PadlockBody(float s) {
    return Path::RoundedRect(s * 0.24f, s * 0.44f, s * 0.52f, s * 0.4f, s * 0.06f);
}

Path PadlockShackle(float s) {
    Path::Contour arc = Arc({s * 0.5f, s * 0.42f}, s * 0.17f, kPi, 2 * kPi);
    // Straight legs are added at both ends of the half circle. They reach down to 0.48, past the
    // body's top at 0.44, so the body hides their ends when it is drawn after the shackle.
    arc.insert(arc.begin(), {s * 0.33f, s * 0.48f});
    arc.push_back({s * 0.67f, s * 0.48f});
    return Path::Stroke(arc, s * 0.08f);
}

Path SmallGrenade(float s) {
    Path p = Path::Ellipse({s * 0.5f, s * 0.58f}, s * 0.22f, s * 0.26f);
    p.Add(Path::RoundedRect(s * 0.41f, s * 0.24f, s * 0.18f, s * 0.12f, s * 0.02f));
    p.Add(Path::Stroke({{s * 0.56f, s * 0.26f}, {s * 0.72f, s * 0.4f}, {s * 0.72f, s * 0.56f}}, s * 0.05f));
    p.Add(Path::Ring({s * 0.34f, s * 0.24f}, s * 0.08f, s * 0.05f));
    return p;
}

}  // namespace rv::art
