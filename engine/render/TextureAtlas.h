#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <utility>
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

// A picture placed in a page, with its margins, waiting to go to the GPU.
struct AtlasUpload {
    int page = 0;
    glm::ivec2 at{0};  // top left of the margin, in pixels of the page
    Bitmap pixels;     // the picture framed by its margins
};

// Pictures and glyphs share a few big textures ("pages") so a whole screen
// of widgets draws in a handful of calls. Each picture gets a margin filled
// with copies of its edge pixels, so filtering never reads a neighbour.
// A picture too big for a shared page gets a page of its own, of its size,
// up to `largestPicture`: the shared pages stay small, and a driver that
// clears every new texture clears less before the first frame.
// The pages' pixels live on the GPU only: what is placed waits as an upload
// until the renderer takes it, so a page is not kept twice.
class TextureAtlas {
  public:
    // A `largestPicture` of 0 is the page size: no pages of their own.
    explicit TextureAtlas(int pageSize = 1024, int padding = 2, int maxPages = 8, int largestPicture = 0);

    // Nothing when the bitmap is larger than `largestPicture` or every page is full.
    std::optional<AtlasRegion> Insert(const Bitmap& bitmap);

    int PageSize() const { return m_pageSize; }
    // The largest picture placed whole, margins included.
    int LargestPicture() const { return m_largestPicture; }
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    // Width and height of a page's texture in pixels.
    glm::ivec2 PageExtent(int page) const { return m_pages[page].extent; }
    // What was placed since the last call, oldest first.
    std::vector<AtlasUpload> TakeUploads() { return std::exchange(m_uploads, {}); }
    float Occupancy(int page) const;

  private:
    struct Page {
        std::optional<SkylinePacker> packer;  // none on a picture's own page
        glm::ivec2 extent{0};
    };
    std::optional<glm::ivec2> PlaceOnSharedPage(int w, int h, size_t& pageIndex);

    int m_pageSize;
    int m_padding;
    int m_maxPages;
    int m_largestPicture;
    std::vector<Page> m_pages;
    std::vector<AtlasUpload> m_uploads;
};

}  // namespace rv
