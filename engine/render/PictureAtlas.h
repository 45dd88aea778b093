#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/render/PictureRegistry.h"
#include "engine/render/TextureAtlas.h"

namespace rv {

struct AtlasPicture {
    AtlasRegion region;
    glm::ivec2 size{0};    // pixels of the picture
    glm::ivec4 border{0};  // nine-slice border: left, top, right, bottom
};

// Pictures of the registry as places in the atlas, put there the first time
// they are drawn.
class PictureAtlas {
  public:
    PictureAtlas(PictureRegistry& pictures, TextureAtlas& atlas);

    // Null for a picture the registry does not know (it logs that once).
    const AtlasPicture* Get(std::string_view name);
    // A small white square: solid colour quads draw with it, in the same batch.
    const AtlasPicture& White();

  private:
    PictureRegistry& m_pictures;
    TextureAtlas& m_atlas;
    std::map<std::string, AtlasPicture, std::less<>> m_placed;
    std::map<std::string, bool, std::less<>> m_missing;
    uint64_t m_revision = 0;
    AtlasPicture m_white;
    bool m_hasWhite = false;
};

}  // namespace rv
