#pragma once
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <vector>

namespace rv {

// A filled shape for the Painter: closed contours in pixel units (y down),
// filled with the non-zero rule. Every builder winds its contours the same
// way, so shapes joined with Add make their union; AddHole winds the other
// way and cuts a hole.
class Path {
  public:
    using Contour = std::vector<glm::vec2>;

    Path() = default;
    static Path FromPoints(Contour points);
    static Path Rect(float x, float y, float w, float h);
    static Path RoundedRect(float x, float y, float w, float h, float radius);
    static Path Ellipse(glm::vec2 centre, float rx, float ry, int segments = 0);
    static Path Circle(glm::vec2 centre, float r, int segments = 0) {
        return Ellipse(centre, r, r, segments);
    }
    // A ring between two radii (the inner contour runs backwards).
    static Path Ring(glm::vec2 centre, float outer, float inner, int segments = 0);
    // A star with `points` tips; rotation in radians, 0 puts a tip straight up.
    static Path Star(glm::vec2 centre, float outer, float inner, int points = 5, float rotation = 0.0f);
    // A line of the given width along the points, with round joins and caps.
    static Path Stroke(const Contour& points, float width, bool closed = false);
    // The outline of every contour of `shape`, `width` wide.
    static Path Outline(const Path& shape, float width);

    Path& Add(const Path& other);
    Path& AddHole(Contour contour);
    Path Transformed(const glm::mat3& transform) const;
    Path Translated(glm::vec2 by) const;
    // Mirrored left to right about x = axis.
    Path MirroredX(float axis) const;

    const std::vector<Contour>& Contours() const { return m_contours; }
    bool Empty() const { return m_contours.empty(); }
    // Bounding box: min in xy, max in zw.
    glm::vec4 Bounds() const;

  private:
    std::vector<Contour> m_contours;
};

// 2D affine transforms for Path::Transformed (column vectors, y down).
glm::mat3 Translate2D(glm::vec2 by);
glm::mat3 Rotate2D(float radians, glm::vec2 about = {0, 0});
glm::mat3 Scale2D(glm::vec2 by, glm::vec2 about = {0, 0});

}  // namespace rv
