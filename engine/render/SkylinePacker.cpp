/*
 * Finds free places in a square page by keeping just the outline of what is placed: segments from
 * left to right, without gaps, whose widths add up to the page's size. Pack asks FitHeight where
 * the rectangle would rest at each segment's start, takes the smallest y and raises the outline
 * there. Gaps buried under the outline are not used again.
 */
#include "engine/render/SkylinePacker.h"

#include <algorithm>
#include <climits>

namespace rv {

// A size below 1 becomes 1, which also keeps Occupancy from dividing by zero.
SkylinePacker::SkylinePacker(int size) : m_size(std::max(1, size)) {
    m_skyline.push_back({0, 0, m_size});
}

int SkylinePacker::FitHeight(size_t index, int w) const {
    // The height a w-wide rectangle would rest at from segment `index` on, or -1.
    if (m_skyline[index].x + w > m_size) return -1;
    int remaining = w, y = 0;
    for (size_t i = index; remaining > 0; ++i) {
        if (i >= m_skyline.size()) return -1;
        // The highest segment underneath decides: over heights 10 and 30 the rectangle rests at
        // 30.
        y = std::max(y, m_skyline[i].y);
        remaining -= m_skyline[i].width;
    }
    return y;
}

std::optional<glm::ivec2> SkylinePacker::Pack(int w, int h) {
    if (w <= 0 || h <= 0 || w > m_size || h > m_size) return std::nullopt;
    int bestY = INT_MAX, bestWidth = INT_MAX;
    size_t bestIndex = 0;
    for (size_t i = 0; i < m_skyline.size(); ++i) {
        const int y = FitHeight(i, w);
        if (y < 0 || y + h > m_size) continue;
        // At equal height the narrower segment wins, which saves wide ones for wide rectangles.
        if (y < bestY || (y == bestY && m_skyline[i].width < bestWidth)) {
            bestY = y;
            bestWidth = m_skyline[i].width;
            bestIndex = i;
        }
    }
    if (bestY == INT_MAX) return std::nullopt;
    const int x = m_skyline[bestIndex].x;

    // The new segment covers [x, x + w); trim or drop the ones it shadows.
    Segment placed{x, bestY + h, w};
    size_t i = bestIndex;
    // Erasing moves the next segment into slot i, so i never advances. A width of 30 at x = 0 over
    // widths 20 and 40 drops the first and leaves the second at x = 30, 30 wide.
    while (i < m_skyline.size() && m_skyline[i].x < x + w) {
        Segment& s = m_skyline[i];
        const int end = s.x + s.width;
        if (end <= x + w) {
            m_skyline.erase(m_skyline.begin() + static_cast<ptrdiff_t>(i));
        } else {
            s.width = end - (x + w);
            s.x = x + w;
            break;
        }
    }
    m_skyline.insert(m_skyline.begin() + static_cast<ptrdiff_t>(bestIndex), placed);
    // Neighbours at the same height become one segment.
    for (size_t k = 0; k + 1 < m_skyline.size();) {
        if (m_skyline[k].y == m_skyline[k + 1].y) {
            m_skyline[k].width += m_skyline[k + 1].width;
            m_skyline.erase(m_skyline.begin() + static_cast<ptrdiff_t>(k + 1));
        } else {
            ++k;
        }
    }
    m_usedArea += static_cast<long long>(w) * h;
    return glm::ivec2(x, bestY);
}

float SkylinePacker::Occupancy() const {
    return static_cast<float>(m_usedArea) / (static_cast<float>(m_size) * static_cast<float>(m_size));
}

}  // namespace rv
