/*
 * Builds shapes as lists of closed polygon contours; curves become short straight segments right
 * away. Filled contours are wound to a positive signed area and holes to a negative one, so under
 * the non-zero rule a hole cancels the shape around it. FromPoints, Stroke and AddHole set that
 * winding, and Transformed keeps it through mirroring. Add simply joins contour lists, relying on
 * them being wound correctly already.
 */
#include "engine/render/Path.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace rv {
namespace {

constexpr float kPi = 3.14159265358979f;

// The shoelace sum, positive when the contour turns from +x towards +y: (0,0), (1,0), (1,1), (0,1)
// gives +1.
float SignedArea(const Path::Contour& c) {
    float area = 0.0f;
    for (size_t i = 0, n = c.size(); i < n; ++i) {
        const glm::vec2& a = c[i];
        const glm::vec2& b = c[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Every stroke piece winds the same way, so overlapping pieces add up
// under the non-zero rule instead of cancelling into holes.
Path::Contour Positive(Path::Contour c) {
    if (SignedArea(c) < 0.0f) std::reverse(c.begin(), c.end());
    return c;
}

int SegmentsFor(float radius) {
    // Larger curves get more segments, between 12 and 96: radius 10 gives 24, and the cap is
    // reached at 70.
    return std::clamp(static_cast<int>(radius * 1.2f) + 12, 12, 96);
}

}  // namespace

Path Path::FromPoints(Contour points) {
    Path p;
    // Fewer than three points enclose nothing and leave the path empty.
    if (points.size() >= 3) p.m_contours.push_back(Positive(std::move(points)));
    return p;
}

Path Path::Rect(float x, float y, float w, float h) {
    return FromPoints({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

Path Path::RoundedRect(float x, float y, float w, float h, float radius) {
    // Limits the radius to half the shorter side, so a 100 by 40 box asked for 30 gets 20 and
    // fully round ends. Sides must not be negative, as std::clamp needs ordered limits.
    radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    if (radius <= 0.01f) return Rect(x, y, w, h);
    Contour c;
    const int steps = std::max(3, SegmentsFor(radius) / 4);
    // Corner centres follow the direction of rising angle, starting at the right end of the low-y
    // edge. Each arc covers a quarter turn, and the straight sides appear where one arc's last
    // point joins the next one's first.
    const glm::vec2 corners[4] = {{x + w - radius, y + radius},
                                  {x + w - radius, y + h - radius},
                                  {x + radius, y + h - radius},
                                  {x + radius, y + radius}};
    for (int k = 0; k < 4; ++k) {
        const float start = -kPi * 0.5f + k * kPi * 0.5f;
        for (int i = 0; i <= steps; ++i) {
            const float a = start + (kPi * 0.5f) * static_cast<float>(i) / steps;
            c.push_back(corners[k] + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
    }
    return FromPoints(std::move(c));
}

Path Path::Ellipse(glm::vec2 centre, float rx, float ry, int segments) {
    if (segments <= 0) segments = SegmentsFor(std::max(rx, ry));
    Contour c;
    // Stops short of the full turn because contours close themselves.
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / segments;
        c.push_back(centre + glm::vec2(rx * std::cos(a), ry * std::sin(a)));
    }
    return FromPoints(std::move(c));
}

Path Path::Ring(glm::vec2 centre, float outer, float inner, int segments) {
    Path p = Circle(centre, outer, segments);
    p.AddHole(Circle(centre, inner, segments).m_contours.front());
    return p;
}

Path Path::Star(glm::vec2 centre, float outer, float inner, int points, float rotation) {
    Contour c;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate every half step, 36 degrees for five points. Without rotation
        // the first tip points towards negative y.
        const float a = rotation - kPi * 0.5f + kPi * static_cast<float>(i) / points;
        const float r = (i % 2 == 0) ? outer : inner;
        c.push_back(centre + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return FromPoints(std::move(c));
}

// Makes one rectangle per segment and a circle on every point, which gives round joins and ends. A
// single point becomes a dot.
Path Path::Stroke(const Contour& points, float width, bool closed) {
    Path p;
    const float half = width * 0.5f;
    const size_t n = points.size();
    // Must come before n - 1, which would wrap around for an unsigned zero.
    if (n == 0) return p;
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const glm::vec2 a = points[i], b = points[(i + 1) % n];
        const glm::vec2 d = b - a;
        const float len = glm::length(d);
        // A segment this short has no usable direction to divide by; the circles at its ends cover
        // it.
        if (len < 1e-4f) continue;
        const glm::vec2 normal = glm::vec2(-d.y, d.x) / len * half;
        p.m_contours.push_back(Positive({a + normal, b + normal, b - normal, a - normal}));
    }
    for (size_t i = 0; i < n; ++i)
        p.m_contours.push_back(
            Positive(Circle(points[i], half, std::max(8, SegmentsFor(half) / 2)).m_contours[0]));
    return p;
}

Path Path::Outline(const Path& shape, float width) {
    Path p;
    // Hole contours are stroked as well, so inner edges also get a line.
    for (const auto& c : shape.m_contours) p.Add(Stroke(c, width, true));
    return p;
}

Path& Path::Add(const Path& other) {
    m_contours.insert(m_contours.end(), other.m_contours.begin(), other.m_contours.end());
    return *this;
}

// Either winding is accepted, since it is normalised and then reversed. A hole takes away one
// layer only: where two added shapes overlap, the count goes from 2 to 1 and the area stays
// filled.
Path& Path::AddHole(Contour contour) {
    if (contour.size() < 3) return *this;
    contour = Positive(std::move(contour));
    std::reverse(contour.begin(), contour.end());
    m_contours.push_back(std::move(contour));
    return *this;
}

Path Path::Transformed(const glm::mat3& t) const {
    Path p = *this;
    for (auto& c : p.m_contours)
        for (auto& v : c) v = glm::vec2(t * glm::vec3(v, 1.0f));
    // A mirroring transform turns every contour inside out; keep holes holes.
    if (t[0][0] * t[1][1] - t[0][1] * t[1][0] < 0.0f)
        for (auto& c : p.m_contours) std::reverse(c.begin(), c.end());
    return p;
}

Path Path::Translated(glm::vec2 by) const {
    return Transformed(Translate2D(by));
}

Path Path::MirroredX(float axis) const {
    // Maps x to 2 * axis - x, so with the axis at 10, x = 3 becomes 17.
    return Transformed(Scale2D({-1.0f, 1.0f}, {axis, 0.0f}));
}

// Returns min x, min y, max x, max y. An empty path gives an inverted box with min above max,
// which callers must expect.
glm::vec4 Path::Bounds() const {
    const float inf = std::numeric_limits<float>::max();
    glm::vec4 b(inf, inf, -inf, -inf);
    for (const auto& c : m_contours)
        for (const auto& v : c)
            b = {std::min(b.x, v.x), std::min(b.y, v.y), std::max(b.z, v.x), std::max(b.w, v.y)};
    return b;
}

glm::mat3 Translate2D(glm::vec2 by) {
    glm::mat3 m(1.0f);
    // Columns come first in glm, so the third column holds the translation.
    m[2] = glm::vec3(by, 1.0f);
    return m;
}

glm::mat3 Rotate2D(float radians, glm::vec2 about) {
    glm::mat3 r(1.0f);
    const float c = std::cos(radians), s = std::sin(radians);
    r[0] = {c, s, 0};
    r[1] = {-s, c, 0};
    // Applied right to left: the pivot moves to the origin, the turn happens there, and the pivot
    // moves back. Positive angles turn +x towards +y.
    return Translate2D(about) * r * Translate2D(-about);
}

glm::mat3 Scale2D(glm::vec2 by, glm::vec2 about) {
    glm::mat3 s(1.0f);
    s[0][0] = by.x;
    s[1][1] = by.y;
    return Translate2D(about) * s * Translate2D(-about);
}

}  // namespace rv
