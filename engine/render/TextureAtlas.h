#pragma once
#include <glm/vec4.hpp>
#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/SkylinePacker.h"

namespace rv {

// Where a picture landed in the atlas.
struct AtlasRegion {
    int page = 0;
    glm::ivec4 rect{0};  // x, y, width, height in pixels of the page
    glm::vec4 uv{0.0f};  // u0, v0 (top left), u1, v1 (bottom right)
};

// Pictures and glyphs share a few big textures ("pages") so a whole screen
// of widgets draws in a handful of calls. Each picture gets a margin filled
// with copies of its edge pixels, so filtering never reads a neighbour.
class TextureAtlas {
  public:
    explicit TextureAtlas(int pageSize = 2048, int padding = 2, int maxPages = 8);

    // Nothing when the bitmap is larger than a page or every page is full.
    std::optional<AtlasRegion> Insert(const Bitmap& bitmap);

    int PageSize() const { return m_pageSize; }
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    const Bitmap& PagePixels(int page) const { return m_pages[page].pixels; }
    // The part of a page changed since the last call (x, y, w, h; zero size
    // when nothing changed), for uploading only that.
    glm::ivec4 TakeDirty(int page);
    float Occupancy(int page) const { return m_pages[page].packer.Occupancy(); }

  private:
    struct Page {
        Bitmap pixels;
        SkylinePacker packer;
        glm::ivec4 dirty{0};  // x0, y0, x1, y1
        bool anyDirty = false;
    };
    void MarkDirty(Page& page, glm::ivec4 rect);

    int m_pageSize;
    int m_padding;
    int m_maxPages;
    std::vector<Page> m_pages;
};

}  // namespace rv
