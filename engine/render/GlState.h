#pragma once
#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace rv {

class GlProgram;

// What the driver was asked this frame: every call the renderer makes goes
// through GlState, so the figure is the whole of it.
struct GlCallCounts {
    int calls = 0;
    int uniformCalls = 0;
    int framebufferBinds = 0;
    int stateChanges = 0;  // enables, depth, blend, viewport and scissor
    int draws = 0;
};

// The driver's state as the renderer last set it. A call that would set what
// is already there is not made: with a software rasteriser every call costs,
// and a framebuffer bind may flush the work queued so far.
//
// Code that binds behind its back (uploads, buffers made anew) says so with
// Forget; a frame starts from Forget too, as the window system or a
// screenshot may have bound things in between. Uniform values belong to
// their program, which nothing else sets, and are kept across frames.
class GlState {
  public:
    // Everything unknown: the next call of each kind is made.
    void Forget();
    void ForgetTextures();
    void ForgetFramebuffers();
    void ForgetVertexArray() { m_vao = -1; }
    void ForgetUniformRange() { m_uniformRange = {-1, -1, -1}; }

    void UseProgram(const GlProgram& program);
    // Binds on `unit` (0 or 1), leaving unit 0 active for uploads.
    void BindTexture(int unit, GLuint texture);
    void BindFramebuffer(GLuint framebuffer);
    void BindReadFramebuffer(GLuint framebuffer);
    void BindDrawFramebuffer(GLuint framebuffer);
    void BindVertexArray(GLuint vao);
    // What draws land in as far as known; -1 when not.
    int64_t DrawFramebuffer() const { return m_drawFramebuffer; }
    // The range of a uniform buffer the programs' instance block reads (binding 0).
    void BindUniformRange(GLuint buffer, GLintptr offset, GLsizeiptr size);

    void Enable(GLenum capability, bool on);
    void DepthMask(bool write);
    void DepthFunc(GLenum func);
    void CullFace(GLenum face);
    void BlendFunc(GLenum srcColour, GLenum dstColour, GLenum srcAlpha, GLenum dstAlpha);
    void PolygonOffset(float factor, float units);
    void Viewport(glm::ivec4 rect);
    void Scissor(glm::ivec4 rect);
    void ClearColour(glm::vec4 colour);

    // Sets the uniform of the program in use, when its value differs from
    // the one the program holds.
    void Uniform(GlProgram& program, GLint location, float v);
    void Uniform(GlProgram& program, GLint location, int v);
    void Uniform(GlProgram& program, GLint location, glm::vec2 v);
    void Uniform(GlProgram& program, GLint location, const glm::vec3& v);
    void Uniform(GlProgram& program, GLint location, const glm::vec4& v);
    void Uniform(GlProgram& program, GLint location, const glm::mat3& v);
    void Uniform(GlProgram& program, GLint location, const glm::mat4& v);
    void Uniform(GlProgram& program, GLint location, const std::array<glm::mat4, 2>& v);
    void Uniform(GlProgram& program, GLint location, const std::array<glm::vec4, 3>& v);

    // Calls whose every use does work; counted only.
    void Clear(GLbitfield mask);
    void DrawElements(GLsizei count, GLsizei firstIndex);
    void DrawElementsInstanced(GLsizei count, GLsizei firstIndex, GLsizei instances);
    void DrawArrays(GLsizei count);
    void Blit(glm::ivec4 from, glm::ivec4 to, GLenum filter);
    // Another call made straight to the driver (uploads, reads).
    void Count(int calls = 1) { m_counts.calls += calls; }

    // The counts since the last TakeCounts.
    GlCallCounts TakeCounts();

  private:
    enum Capability { kDepthTest, kCullFace, kBlend, kScissor, kPolygonOffset, kCapabilities };
    static int CapabilityIndex(GLenum capability);
    template <typename T>
    bool NeedsSetting(GlProgram& program, GLint location, const T& value);
    bool Changed(bool known, bool same);
    void Changed() {
        ++m_counts.calls;
        ++m_counts.stateChanges;
    }

    GlCallCounts m_counts;
    // -1 where the state is not known.
    int64_t m_program = -1;
    std::array<int64_t, 2> m_textures{-1, -1};
    int m_activeUnit = -1;
    int64_t m_readFramebuffer = -1, m_drawFramebuffer = -1;
    int64_t m_vao = -1;
    std::array<int64_t, 3> m_uniformRange{-1, -1, -1};  // buffer, offset, size
    std::array<int, kCapabilities> m_enabled{-1, -1, -1, -1, -1};
    int m_depthMask = -1;
    int64_t m_depthFunc = -1, m_cullFace = -1;
    std::array<int64_t, 4> m_blend{-1, -1, -1, -1};
    bool m_offsetKnown = false;
    glm::vec2 m_offset{0.0f};
    bool m_viewportKnown = false, m_scissorKnown = false, m_clearKnown = false;
    glm::ivec4 m_viewport{0}, m_scissor{0};
    glm::vec4 m_clear{0.0f};
};

}  // namespace rv
