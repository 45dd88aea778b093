#pragma once
#include <GLES3/gl3.h>

#include <glm/vec2.hpp>

#include "engine/render/Bitmap.h"
#include "engine/render/GlState.h"

namespace rv {

// The frame is drawn into a multisampled framebuffer, resolved into a plain
// one that keeps the finished picture (what a screenshot reads), and copied
// to the screen.
class GlFrameTarget {
  public:
    explicit GlFrameTarget(GlState& gl) : m_gl(gl) {}
    ~GlFrameTarget();
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;

    // (Re)creates the buffers when the size or the kind changes; false if
    // the driver refuses. Without `depth` (widgets alone) no depth buffer is kept.
    bool Prepare(glm::ivec2 size, int samples, bool depth = true);
    void BindForDrawing() const;
    // Resolves the samples and copies the picture to the default framebuffer
    // of `screen` pixels, stretched when the frame is smaller.
    void Finish(bool toScreen, glm::ivec2 screen) const;
    // Copies the kept picture to the screen again, as after the window
    // system lost what was shown.
    void Show(glm::ivec2 screen) const;
    // Resolves the samples and stretches the picture over all of `to`.
    void CopyTo(const GlFrameTarget& to) const;
    // The last finished picture, rows from the top.
    Bitmap Read() const;
    glm::ivec2 Size() const { return m_size; }
    int Samples() const { return m_samples; }

  private:
    void Release();
    void Resolve() const;

    GlState& m_gl;
    glm::ivec2 m_size{0};
    int m_samples = 0;
    int m_maxSamples = -1;  // the driver's, asked once
    bool m_hasDepth = false;
    GLuint m_msFbo = 0, m_msColour = 0, m_msDepth = 0;
    GLuint m_fbo = 0, m_colour = 0, m_depth = 0;
};

}  // namespace rv
