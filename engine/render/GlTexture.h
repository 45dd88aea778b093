#pragma once
#include <GLES3/gl3.h>

#include <glm/vec2.hpp>

#include "engine/render/Bitmap.h"

namespace rv {

// One OpenGL texture, freed with the object.
class GlTexture {
  public:
    GlTexture() = default;
    ~GlTexture();
    GlTexture(GlTexture&& other) noexcept : m_id(other.m_id) { other.m_id = 0; }
    GlTexture& operator=(GlTexture&& other) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    // For surfaces: repeats across faces and is mip-mapped against shimmer.
    static GlTexture Repeating(const Bitmap& bitmap);
    // For the atlas: a page of `size` pixels, clamped, filtered, no
    // mip-maps (pictures are drawn near their size).
    static GlTexture Blank(glm::ivec2 size);
    // Uploads `bitmap` with its top left at (x, y) of the texture.
    void Place(const Bitmap& bitmap, int x, int y);

    GLuint Id() const { return m_id; }

  private:
    GLuint m_id = 0;
};

}  // namespace rv
