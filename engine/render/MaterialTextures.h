#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/render/GlTexture.h"
#include "engine/render/PictureRegistry.h"

namespace rv {

// Pictures used as surface textures, each in its own repeating texture,
// made from the registry the first time a material asks.
class MaterialTextures {
  public:
    explicit MaterialTextures(PictureRegistry& pictures);

    // The picture's texture, or plain white for no name or an unknown one.
    GLuint Get(std::string_view picture);
    GLuint White() const { return m_white.Id(); }

  private:
    PictureRegistry& m_pictures;
    GlTexture m_white;
    std::map<std::string, GlTexture, std::less<>> m_textures;
    uint64_t m_revision;
};

}  // namespace rv
