/*
 * Holds a frame's picture in two stages: an optional multisampled framebuffer that receives the
 * drawing, and a plain one that keeps the resolved result. Prepare has to come before anything
 * else, then BindForDrawing, the draw calls, and Finish or CopyTo, which resolve the samples
 * first. Show and Read take only the plain buffer, so they give the picture as it stood at the
 * last resolve. When there is no multisampled framebuffer, drawing goes straight into the plain
 * one and resolving does nothing.
 */
#include "engine/render/GlFrameTarget.h"

#include <algorithm>

namespace rv {

GlFrameTarget::~GlFrameTarget() {
    Release();
}

void GlFrameTarget::Release() {
    const GLuint fbos[] = {m_msFbo, m_fbo};
    const GLuint rbs[] = {m_msColour, m_msDepth, m_colour, m_depth};
    // Framebuffers go before the renderbuffers attached to them, and names that are 0 were not
    // created.
    for (GLuint f : fbos)
        if (f) glDeleteFramebuffers(1, &f);
    for (GLuint r : rbs)
        if (r) glDeleteRenderbuffers(1, &r);
    // Zeroed names tell the other methods what exists, and stop the destructor from deleting a
    // buffer twice.
    m_msFbo = m_msColour = m_msDepth = m_fbo = m_colour = m_depth = 0;
    m_size = {0, 0};
}

bool GlFrameTarget::Prepare(glm::ivec2 size, int samples, bool depth) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The driver's limit wins: asking for 8 samples where it allows 4 gives 4, and a negative
    // count becomes 0.
    samples = std::clamp(samples, 0, static_cast<int>(maxSamples));
    // Without the m_fbo test, a first request of 0 by 0 pixels with no samples and no depth would
    // match the initial fields and count as done.
    if (size == m_size && samples == m_samples && depth == m_hasDepth && m_fbo) return true;
    Release();
    m_size = size;
    m_samples = samples;
    m_hasDepth = depth;

    glGenRenderbuffers(1, &m_colour);
    glBindRenderbuffer(GL_RENDERBUFFER, m_colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    if (depth) {
        glGenRenderbuffers(1, &m_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    }
    glGenFramebuffers(1, &m_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colour);
    if (depth)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    // Counts of 0 and 1 need no second framebuffer. Its colour format and size match the plain
    // buffer's, as a multisample resolve requires.
    if (ok && samples > 1) {
        glGenRenderbuffers(1, &m_msColour);
        glBindRenderbuffer(GL_RENDERBUFFER, m_msColour);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glGenRenderbuffers(1, &m_msDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, m_msDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
        glGenFramebuffers(1, &m_msFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, m_msFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_msColour);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_msDepth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // No multisampling then; the plain buffer still works.
            glDeleteFramebuffers(1, &m_msFbo);
            glDeleteRenderbuffers(1, &m_msColour);
            glDeleteRenderbuffers(1, &m_msDepth);
            m_msFbo = m_msColour = m_msDepth = 0;
            m_samples = 0;
        }
    }
    // The default framebuffer is left bound, so drawing into this target still needs
    // BindForDrawing.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

void GlFrameTarget::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_msFbo ? m_msFbo : m_fbo);
}

// Leaves the read and draw bindings on different framebuffers, so callers rebind afterwards.
void GlFrameTarget::Resolve() const {
    if (!m_msFbo) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_msFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_fbo);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlFrameTarget::CopyTo(const GlFrameTarget& to) const {
    Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.m_msFbo ? to.m_msFbo : to.m_fbo);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, to.m_size.x, to.m_size.y, GL_COLOR_BUFFER_BIT,
                      m_size == to.m_size ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFrameTarget::Finish(bool toScreen, glm::ivec2 screen) const {
    Resolve();
    if (toScreen) Show(screen);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFrameTarget::Show(glm::ivec2 screen) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Equal sizes copy pixel for pixel; a 960 by 540 frame on a 1920 by 1080 screen is doubled
    // with linear filtering.
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, screen.x, screen.y, GL_COLOR_BUFFER_BIT,
                      screen == m_size ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap GlFrameTarget::Read() const {
    Bitmap out(m_size.x, m_size.y);
    if (!m_fbo) return out;
    // Pixels come from the plain buffer because glReadPixels fails on a multisampled one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, out.Data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    out.FlipVertically();  // GL rows start at the bottom
    return out;
}

}  // namespace rv
