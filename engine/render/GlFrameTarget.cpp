/*
 * Owns the offscreen framebuffers a frame is drawn into and moves the picture on from there.
 * Prepare has to succeed first; then BindForDrawing directs the draws, and Finish or CopyTo
 * resolves the samples into the plain framebuffer. Show and Read take that plain framebuffer as
 * the last resolve left it. Creation and deletion call GL directly, so the shared GlState is told
 * to forget its framebuffer bindings.
 */
#include "engine/render/GlFrameTarget.h"

#include <algorithm>

namespace rv {

// Deleting needs the GL context current and the GlState still alive.
GlFrameTarget::~GlFrameTarget() {
    Release();
}

void GlFrameTarget::Release() {
    // A deleted framebuffer that was bound leaves the screen's bound instead.
    if (m_msFbo || m_fbo) m_gl.ForgetFramebuffers();
    const GLuint fbos[] = {m_msFbo, m_fbo};
    const GLuint rbs[] = {m_msColour, m_msDepth, m_colour, m_depth};
    for (GLuint f : fbos)
        if (f) glDeleteFramebuffers(1, &f);
    for (GLuint r : rbs)
        if (r) glDeleteRenderbuffers(1, &r);
    // With the names at zero, a second Release deletes nothing, and Prepare cannot mistake the old
    // buffers for usable ones.
    m_msFbo = m_msColour = m_msDepth = m_fbo = m_colour = m_depth = 0;
    m_size = {0, 0};
}

bool GlFrameTarget::Prepare(glm::ivec2 size, int samples, bool depth) {
    // The limit is asked for here and not in the constructor, because the query needs a current
    // context.
    if (m_maxSamples < 0) {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        m_maxSamples = most;
    }
    samples = std::clamp(samples, 0, m_maxSamples);
    // Same size, samples and depth: the buffers are kept, which makes this cheap to call every
    // frame.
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

    // One sample is no better than the plain buffer, so the second framebuffer is made from two
    // samples up.
    if (ok && samples > 1) {
        glGenRenderbuffers(1, &m_msColour);
        glBindRenderbuffer(GL_RENDERBUFFER, m_msColour);
        // The colour format and size match the plain buffer's, as GL ES requires for a multisample
        // resolve.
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
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The binds above went past GlState, so what it remembers may no longer be true.
    m_gl.ForgetFramebuffers();
    return ok;
}

void GlFrameTarget::BindForDrawing() const {
    m_gl.BindFramebuffer(m_msFbo ? m_msFbo : m_fbo);
}

void GlFrameTarget::Resolve() const {
    // Without multisampling the draws went straight into m_fbo, and there is nothing to resolve.
    if (!m_msFbo) return;
    m_gl.Enable(GL_SCISSOR_TEST, false);  // a blit is cut by the scissor too
    m_gl.BindReadFramebuffer(m_msFbo);
    m_gl.BindDrawFramebuffer(m_fbo);
    m_gl.Blit({0, 0, m_size.x, m_size.y}, {0, 0, m_size.x, m_size.y}, GL_NEAREST);
}

void GlFrameTarget::CopyTo(const GlFrameTarget& to) const {
    Resolve();
    m_gl.Enable(GL_SCISSOR_TEST, false);
    m_gl.BindReadFramebuffer(m_fbo);
    m_gl.BindDrawFramebuffer(to.m_msFbo ? to.m_msFbo : to.m_fbo);
    m_gl.Blit({0, 0, m_size.x, m_size.y}, {0, 0, to.m_size.x, to.m_size.y},
              m_size == to.m_size ? GL_NEAREST : GL_LINEAR);
}

void GlFrameTarget::Finish(bool toScreen, glm::ivec2 screen) const {
    Resolve();
    // When the picture is not for the screen it still ends up resolved, ready for Read or a later
    // Show.
    if (toScreen) Show(screen);
}

void GlFrameTarget::Show(glm::ivec2 screen) const {
    m_gl.Enable(GL_SCISSOR_TEST, false);
    m_gl.BindReadFramebuffer(m_fbo);
    m_gl.BindDrawFramebuffer(0);
    // Equal sizes copy pixel for pixel; otherwise, as with 1280x720 on a 1920x1080 screen, linear
    // filtering smooths the stretch.
    m_gl.Blit({0, 0, m_size.x, m_size.y}, {0, 0, screen.x, screen.y},
              screen == m_size ? GL_NEAREST : GL_LINEAR);
}

Bitmap GlFrameTarget::Read() const {
    Bitmap out(m_size.x, m_size.y);
    // Before Prepare there is no framebuffer, and the result is an empty 0 by 0 bitmap.
    if (!m_fbo) return out;
    m_gl.BindReadFramebuffer(m_fbo);
    // Bitmap rows have no padding. A pack alignment of 8 would pad a 3 pixel row from 12 bytes to
    // 16 and overrun the bitmap.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, out.Data());
    // Stands for the two direct GL calls above, which GlState did not see.
    m_gl.Count(2);
    out.FlipVertically();  // GL rows start at the bottom
    return out;
}

}  // namespace rv
