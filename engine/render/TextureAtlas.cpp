#include "engine/render/TextureAtlas.h"

#include <algorithm>

namespace rv {

TextureAtlas::TextureAtlas(int pageSize, int padding, int maxPages)
    : m_pageSize(pageSize), m_padding(std::max(0, padding)), m_maxPages(std::max(1, maxPages)) {}

std::optional<AtlasRegion> TextureAtlas::Insert(const Bitmap& bitmap) {
    const int w = bitmap.Width(), h = bitmap.Height();
    const int pw = w + 2 * m_padding, ph = h + 2 * m_padding;
    if (w <= 0 || h <= 0 || pw > m_pageSize || ph > m_pageSize) return std::nullopt;
    std::optional<glm::ivec2> at;
    size_t pageIndex = 0;
    for (; pageIndex < m_pages.size(); ++pageIndex)
        if ((at = m_pages[pageIndex].packer.Pack(pw, ph))) break;
    if (!at) {
        if (static_cast<int>(m_pages.size()) >= m_maxPages) return std::nullopt;
        m_pages.push_back({Bitmap(m_pageSize, m_pageSize), SkylinePacker(m_pageSize)});
        pageIndex = m_pages.size() - 1;
        at = m_pages.back().packer.Pack(pw, ph);
        if (!at) return std::nullopt;
    }
    Page& page = m_pages[pageIndex];
    const int x = at->x + m_padding, y = at->y + m_padding;
    page.pixels.Paste(bitmap, x, y);
    // Edge copies into the margin.
    for (int py = -m_padding; py < h + m_padding; ++py)
        for (int px = -m_padding; px < w + m_padding; ++px) {
            if (px >= 0 && px < w && py >= 0 && py < h) continue;
            page.pixels.Set(x + px, y + py, bitmap.At(std::clamp(px, 0, w - 1), std::clamp(py, 0, h - 1)));
        }
    MarkDirty(page, {at->x, at->y, at->x + pw, at->y + ph});
    AtlasRegion region;
    region.page = static_cast<int>(pageIndex);
    region.rect = {x, y, w, h};
    const float s = 1.0f / static_cast<float>(m_pageSize);
    region.uv = {x * s, y * s, (x + w) * s, (y + h) * s};
    return region;
}

void TextureAtlas::MarkDirty(Page& page, glm::ivec4 r) {
    if (!page.anyDirty) {
        page.dirty = r;
        page.anyDirty = true;
        return;
    }
    page.dirty = {std::min(page.dirty.x, r.x), std::min(page.dirty.y, r.y), std::max(page.dirty.z, r.z),
                  std::max(page.dirty.w, r.w)};
}

glm::ivec4 TextureAtlas::TakeDirty(int pageIndex) {
    Page& page = m_pages[pageIndex];
    if (!page.anyDirty) return glm::ivec4(0);
    page.anyDirty = false;
    return {page.dirty.x, page.dirty.y, page.dirty.z - page.dirty.x, page.dirty.w - page.dirty.y};
}

}  // namespace rv
