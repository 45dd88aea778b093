#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace rv {

// Packs rectangles into one square page, lowest position first along a
// skyline of the heights used so far. Packing is final: nothing moves.
class SkylinePacker {
  public:
    explicit SkylinePacker(int size);

    // Top-left corner of a free w x h place, or nothing when the page is full.
    std::optional<glm::ivec2> Pack(int w, int h);
    int Size() const { return m_size; }
    // Fraction of the page's area handed out.
    float Occupancy() const;

  private:
    struct Segment {
        int x, y, width;
    };
    int FitHeight(size_t index, int w) const;

    int m_size;
    std::vector<Segment> m_skyline;
    long long m_usedArea = 0;
};

}  // namespace rv
