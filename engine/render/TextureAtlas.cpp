/*
 * Places bitmaps on atlas pages and queues their pixels for upload. Insert adds the margins to the
 * size, finds room through PlaceOnSharedPage or opens a page for an oversized picture, then queues
 * the framed copy and returns the region without its margins. Both kinds of page count towards
 * m_maxPages, and pages are only ever appended, so page numbers already handed out stay valid.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <utility>

namespace rv {

TextureAtlas::TextureAtlas(int pageSize, int padding, int maxPages, int largestPicture)
    : m_pageSize(pageSize),
      m_padding(std::max(0, padding)),
      m_maxPages(std::max(1, maxPages)),
      m_largestPicture(std::max(pageSize, largestPicture)) {}

float TextureAtlas::Occupancy(int page) const {
    const Page& p = m_pages[page];
    // A picture's own page has no packer and counts as full.
    return p.packer ? p.packer->Occupancy() : 1.0f;
}

std::optional<glm::ivec2> TextureAtlas::PlaceOnSharedPage(int w, int h, size_t& pageIndex) {
    // The first page with room wins, and the loop counter is the caller's pageIndex, so returning
    // from inside the loop reports the page. The value means nothing when no place is returned.
    for (pageIndex = 0; pageIndex < m_pages.size(); ++pageIndex)
        if (m_pages[pageIndex].packer)
            if (auto at = m_pages[pageIndex].packer->Pack(w, h)) return at;
    if (static_cast<int>(m_pages.size()) >= m_maxPages) return std::nullopt;
    m_pages.push_back({SkylinePacker(m_pageSize), glm::ivec2(m_pageSize)});
    pageIndex = m_pages.size() - 1;
    return m_pages.back().packer->Pack(w, h);
}

std::optional<AtlasRegion> TextureAtlas::Insert(const Bitmap& bitmap) {
    const int w = bitmap.Width(), h = bitmap.Height();
    const int pw = w + 2 * m_padding, ph = h + 2 * m_padding;
    if (w <= 0 || h <= 0 || pw > m_largestPicture || ph > m_largestPicture) return std::nullopt;
    std::optional<glm::ivec2> at;
    size_t pageIndex = 0;
    // Margins count towards the limit: with pages of 1024 and a padding of 2, a picture 1020 wide
    // still fits a shared page, while one of 1021 needs its own.
    if (pw <= m_pageSize && ph <= m_pageSize) {
        at = PlaceOnSharedPage(pw, ph, pageIndex);
    } else if (static_cast<int>(m_pages.size()) < m_maxPages) {
        m_pages.push_back({std::nullopt, glm::ivec2(pw, ph)});
        pageIndex = m_pages.size() - 1;
        at = glm::ivec2(0);
    }
    if (!at) return std::nullopt;
    // The picture framed by copies of its edge, so filtering at the border never reads a neighbour.
    Bitmap framed(pw, ph);
    framed.Paste(bitmap, m_padding, m_padding);
    for (int py = -m_padding; py < h + m_padding; ++py)
        for (int px = -m_padding; px < w + m_padding; ++px) {
            if (px >= 0 && px < w && py >= 0 && py < h) continue;
            framed.Set(px + m_padding, py + m_padding,
                       bitmap.At(std::clamp(px, 0, w - 1), std::clamp(py, 0, h - 1)));
        }
    m_uploads.push_back({static_cast<int>(pageIndex), *at, std::move(framed)});
    const int x = at->x + m_padding, y = at->y + m_padding;
    AtlasRegion region;
    region.page = static_cast<int>(pageIndex);
    region.rect = {x, y, w, h};
    // Scaled per axis by this page's own extent, as pages differ in size. A picture 60 wide packed
    // at x = 0 with a padding of 2 spans u from 2/1024 to 62/1024 on a page of 1024.
    const glm::vec2 s = 1.0f / glm::vec2(m_pages[pageIndex].extent);
    region.uv = {x * s.x, y * s.y, (x + w) * s.x, (y + h) * s.y};
    return region;
}

}  // namespace rv
