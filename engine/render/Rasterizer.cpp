/*
 * Turns a path into rows of pixel coverage. The contours become a list of edges that all point
 * down, each remembering its original direction. Every pixel row is then sampled on five
 * sub-scanlines: their crossings are sorted by x, the running winding number marks the filled
 * spans, and addSpan adds these to one row buffer that is handed to the callback and used again.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rv {
namespace {

constexpr int kSubScanlines = 5;

struct Edge {
    float x0, y0, x1, y1;
    int dir;
};

struct Crossing {
    float x;
    int dir;
};

}  // namespace

void Rasterize(const Path& path, int width, int height, const CoverageRow& row) {
    if (width <= 0 || height <= 0 || path.Empty()) return;
    std::vector<Edge> edges;
    float minY = 1e30f, maxY = -1e30f, minX = 1e30f, maxX = -1e30f;
    for (const auto& contour : path.Contours()) {
        for (size_t i = 0, n = contour.size(); i < n; ++i) {
            // The modulo joins the last point to the first, so contours need not repeat their
            // start.
            glm::vec2 a = contour[i], b = contour[(i + 1) % n];
            if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
                continue;
            minX = std::min({minX, a.x, b.x});
            maxX = std::max({maxX, a.x, b.x});
            // A level edge has no height to cross and would divide by zero below; it still counts
            // towards the x bounds.
            if (a.y == b.y) continue;
            int dir = 1;
            if (a.y > b.y) {
                std::swap(a, b);
                dir = -1;
            }
            edges.push_back({a.x, a.y, b.x, b.y, dir});
            minY = std::min(minY, a.y);
            maxY = std::max(maxY, b.y);
        }
    }
    if (edges.empty()) return;
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    // The end is exclusive and generous: maxY = 4.6 gives 6, and row 5, which nothing crosses, is
    // never reported.
    const int y1 = std::min(height, static_cast<int>(std::ceil(maxY)) + 1);
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(maxX)) + 1);
    if (x1 <= x0 || y1 <= y0) return;

    std::vector<float> coverage(static_cast<size_t>(width) + 1, 0.0f);
    std::vector<Crossing> crossings;
    const float weight = 1.0f / kSubScanlines;
    const auto addSpan = [&](float a, float b) {
        a = std::clamp(a, static_cast<float>(x0), static_cast<float>(x1));
        b = std::clamp(b, static_cast<float>(x0), static_cast<float>(x1));
        if (b <= a) return;
        // With a = 2.25, b = 5.5 and a weight of 0.2, pixel 2 gets 0.15, pixels 3 and 4 get 0.2
        // each and pixel 5 gets 0.1.
        const int ia = static_cast<int>(a), ib = static_cast<int>(b);
        if (ia == ib) {
            coverage[ia] += (b - a) * weight;
            return;
        }
        coverage[ia] += (static_cast<float>(ia + 1) - a) * weight;
        for (int x = ia + 1; x < ib; ++x) coverage[x] += weight;
        if (ib < width) coverage[ib] += (b - static_cast<float>(ib)) * weight;
    };

    for (int y = y0; y < y1; ++y) {
        std::fill(coverage.begin() + x0, coverage.begin() + x1, 0.0f);
        bool any = false;
        for (int s = 0; s < kSubScanlines; ++s) {
            // Samples sit in the middle of their strips: row 3 is sampled at 3.1, 3.3, 3.5, 3.7
            // and 3.9.
            const float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) * weight;
            crossings.clear();
            for (const Edge& e : edges) {
                // Taking the top end and leaving out the bottom one counts a corner between two
                // stacked edges once, so the winding stays balanced.
                if (sy < e.y0 || sy >= e.y1) continue;
                const float t = (sy - e.y0) / (e.y1 - e.y0);
                crossings.push_back({e.x0 + t * (e.x1 - e.x0), e.dir});
            }
            if (crossings.size() < 2) continue;
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            int winding = 0;
            float start = 0.0f;
            // A span runs from where the winding leaves zero to where it returns. Directions +1,
            // +1, -1, -1 give one span over two overlapping shapes; +1, -1, +1, -1 give two with a
            // gap, as around a hole.
            for (const Crossing& c : crossings) {
                const int before = winding;
                winding += c.dir;
                if (before == 0 && winding != 0) start = c.x;
                if (before != 0 && winding == 0) {
                    addSpan(start, c.x);
                    any = true;
                }
            }
        }
        if (any) {
            // Rounding can carry the sum of the parts slightly above 1.
            for (int x = x0; x < x1; ++x) coverage[x] = std::min(coverage[x], 1.0f);
            // The callback indexes coverage by the pixel's own x, not from x0, and must copy what
            // it wants to keep, as the next row overwrites it.
            row(y, x0, x1, coverage.data());
        }
    }
}

}  // namespace rv
