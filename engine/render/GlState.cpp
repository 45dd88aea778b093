/*
 * Stands between the renderer and GL and leaves out calls that would set what is already set. Each
 * setter compares its argument with the remembered state, and on a difference calls GL and
 * remembers the new value. This works only while the memory matches the context, so code that
 * changes GL directly has to call the fitting Forget method. Uniform values are remembered in each
 * GlProgram instead. Clears, draws and blits go through every time, and TakeCounts hands over the
 * tally of calls.
 */
#include "engine/render/GlState.h"

#include <cstdint>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlProgram.h"

namespace rv {

// Drops the remembered state but saves the counters across the reset. Values held by GlProgram
// objects are not touched, since they live with the program.
void GlState::Forget() {
    const GlCallCounts counts = m_counts;
    *this = GlState{};
    m_counts = counts;
}

void GlState::ForgetTextures() {
    // -1 means unknown, so the next bind on either unit goes to GL, with glActiveTexture before it
    // even for unit 0.
    m_textures = {-1, -1};
    m_activeUnit = -1;
}

void GlState::ForgetFramebuffers() {
    m_readFramebuffer = m_drawFramebuffer = -1;
}

// True means the caller must store the value and send it. `known` is needed because a stored value
// nobody has sent yet could equal the wanted one by chance.
bool GlState::Changed(bool known, bool same) {
    if (known && same) return false;
    Changed();
    return true;
}

void GlState::UseProgram(const GlProgram& program) {
    if (m_program == program.Id()) return;
    m_program = program.Id();
    glUseProgram(program.Id());
    ++m_counts.calls;
}

// Leaves unit 0 active whichever unit was asked for. With unit 0 active, a new texture on unit 1
// costs three calls (switch, bind, switch back) and one on unit 0 costs a single call. Units
// beyond the tracked ones are ignored.
void GlState::BindTexture(int unit, GLuint texture) {
    if (unit < 0 || unit >= static_cast<int>(m_textures.size())) return;
    const auto u = static_cast<size_t>(unit);
    if (m_textures[u] == texture) return;
    if (m_activeUnit != unit) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        ++m_counts.calls;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    ++m_counts.calls;
    m_textures[u] = texture;
    // Uploads bind on whatever unit is active: unit 0 keeps that to itself.
    if (unit != 0) {
        glActiveTexture(GL_TEXTURE0);
        ++m_counts.calls;
    }
    m_activeUnit = 0;
}

// GL keeps separate read and draw bindings, and GL_FRAMEBUFFER sets both. If one is already right,
// just the other is bound.
void GlState::BindFramebuffer(GLuint framebuffer) {
    if (m_readFramebuffer == framebuffer && m_drawFramebuffer == framebuffer) return;
    if (m_readFramebuffer == framebuffer) {
        BindDrawFramebuffer(framebuffer);
        return;
    }
    if (m_drawFramebuffer == framebuffer) {
        BindReadFramebuffer(framebuffer);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    m_readFramebuffer = m_drawFramebuffer = framebuffer;
    ++m_counts.calls;
    ++m_counts.framebufferBinds;
}

void GlState::BindReadFramebuffer(GLuint framebuffer) {
    if (m_readFramebuffer == framebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    m_readFramebuffer = framebuffer;
    ++m_counts.calls;
    ++m_counts.framebufferBinds;
}

void GlState::BindDrawFramebuffer(GLuint framebuffer) {
    if (m_drawFramebuffer == framebuffer) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    m_drawFramebuffer = framebuffer;
    ++m_counts.calls;
    ++m_counts.framebufferBinds;
}

void GlState::BindVertexArray(GLuint vao) {
    if (m_vao == vao) return;
    glBindVertexArray(vao);
    m_vao = vao;
    ++m_counts.calls;
}

// The range goes to uniform binding point 0. Buffer, offset and size are compared together,
// because a new offset in the same buffer still needs a bind.
void GlState::BindUniformRange(GLuint buffer, GLintptr offset, GLsizeiptr size) {
    const std::array<int64_t, 3> wanted{buffer, offset, size};
    if (m_uniformRange == wanted) return;
    glBindBufferRange(GL_UNIFORM_BUFFER, 0, buffer, offset, size);
    m_uniformRange = wanted;
    ++m_counts.calls;
}

int GlState::CapabilityIndex(GLenum capability) {
    switch (capability) {
        case GL_DEPTH_TEST:
            return kDepthTest;
        case GL_CULL_FACE:
            return kCullFace;
        case GL_BLEND:
            return kBlend;
        case GL_SCISSOR_TEST:
            return kScissor;
        case GL_POLYGON_OFFSET_FILL:
            return kPolygonOffset;
        default:
            // No slot to remember it in: Enable then passes the capability to GL every time.
            return -1;
    }
}

void GlState::Enable(GLenum capability, bool on) {
    const int i = CapabilityIndex(capability);
    if (i >= 0) {
        int& known = m_enabled[static_cast<size_t>(i)];
        // Compared as int, since the stored state is a number and not a bool.
        if (known == static_cast<int>(on)) return;
        known = on ? 1 : 0;
    }
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
    Changed();
}

// The mask also governs glClear: with writing off, a depth clear leaves the depth buffer as it
// was.
void GlState::DepthMask(bool write) {
    if (m_depthMask == static_cast<int>(write)) return;
    m_depthMask = write ? 1 : 0;
    glDepthMask(write ? GL_TRUE : GL_FALSE);
    Changed();
}

void GlState::DepthFunc(GLenum func) {
    if (m_depthFunc == func) return;
    m_depthFunc = func;
    glDepthFunc(func);
    Changed();
}

// Picks the side to drop; it has an effect only while GL_CULL_FACE is enabled.
void GlState::CullFace(GLenum face) {
    if (m_cullFace == face) return;
    m_cullFace = face;
    glCullFace(face);
    Changed();
}

// Colour and alpha have their own factors, and a change in one of the four sends them all.
void GlState::BlendFunc(GLenum srcColour, GLenum dstColour, GLenum srcAlpha, GLenum dstAlpha) {
    const std::array<int64_t, 4> wanted{srcColour, dstColour, srcAlpha, dstAlpha};
    if (m_blend == wanted) return;
    m_blend = wanted;
    glBlendFuncSeparate(srcColour, dstColour, srcAlpha, dstAlpha);
    Changed();
}

// Takes effect on filled triangles only while GL_POLYGON_OFFSET_FILL is enabled.
void GlState::PolygonOffset(float factor, float units) {
    if (!Changed(m_offsetKnown, m_offset == glm::vec2(factor, units))) return;
    m_offsetKnown = true;
    m_offset = {factor, units};
    glPolygonOffset(factor, units);
}

// The rectangle is x, y, width, height and is passed on unchanged. GL measures y from the bottom,
// so a rectangle measured from the top has to be converted by the caller.
void GlState::Viewport(glm::ivec4 rect) {
    if (!Changed(m_viewportKnown, m_viewport == rect)) return;
    m_viewportKnown = true;
    m_viewport = rect;
    glViewport(rect.x, rect.y, rect.z, rect.w);
}

// Sets the rectangle alone; the test itself is switched with Enable(GL_SCISSOR_TEST).
void GlState::Scissor(glm::ivec4 rect) {
    if (!Changed(m_scissorKnown, m_scissor == rect)) return;
    m_scissorKnown = true;
    m_scissor = rect;
    glScissor(rect.x, rect.y, rect.z, rect.w);
}

void GlState::ClearColour(glm::vec4 colour) {
    if (!Changed(m_clearKnown, m_clear == colour)) return;
    m_clearKnown = true;
    m_clear = colour;
    glClearColor(colour.r, colour.g, colour.b, colour.a);
}

// A location of -1 is a uniform the driver optimised away: nothing to set.
template <typename T>
bool GlState::NeedsSetting(GlProgram& program, GLint location, const T& value) {
    // Holds compares whole 32-bit words, so a vec3 counts as 3 and a mat4 as 16.
    static_assert(sizeof(T) % sizeof(uint32_t) == 0);
    // The location is tested first, so Holds is not asked about -1. Holds also records the new
    // value, so after a true result the caller must really set it.
    if (location < 0 || program.Holds(location, &value, static_cast<int>(sizeof(T) / sizeof(uint32_t))))
        return false;
    ++m_counts.calls;
    ++m_counts.uniformCalls;
    return true;
}

// The program must be the one in use: glUniform calls act on the current program, while the value
// is remembered for the one passed in. This goes for all the overloads.
void GlState::Uniform(GlProgram& program, GLint location, float v) {
    if (NeedsSetting(program, location, v)) glUniform1f(location, v);
}

void GlState::Uniform(GlProgram& program, GLint location, int v) {
    if (NeedsSetting(program, location, v)) glUniform1i(location, v);
}

void GlState::Uniform(GlProgram& program, GLint location, glm::vec2 v) {
    if (NeedsSetting(program, location, v)) glUniform2f(location, v.x, v.y);
}

void GlState::Uniform(GlProgram& program, GLint location, const glm::vec3& v) {
    if (NeedsSetting(program, location, v)) glUniform3fv(location, 1, glm::value_ptr(v));
}

void GlState::Uniform(GlProgram& program, GLint location, const glm::vec4& v) {
    if (NeedsSetting(program, location, v)) glUniform4fv(location, 1, glm::value_ptr(v));
}

void GlState::Uniform(GlProgram& program, GLint location, const glm::mat3& v) {
    // GLM and GL both store matrices by column, so no transpose is asked for.
    if (NeedsSetting(program, location, v)) glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(v));
}

void GlState::Uniform(GlProgram& program, GLint location, const glm::mat4& v) {
    if (NeedsSetting(program, location, v)) glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(v));
}

void GlState::Uniform(GlProgram& program, GLint location, const std::array<glm::vec4, 3>& v) {
    // The location is that of the array's first element, and the three vec4s lie one after another
    // in memory.
    if (NeedsSetting(program, location, v)) glUniform4fv(location, 3, glm::value_ptr(v[0]));
}

void GlState::Uniform(GlProgram& program, GLint location, const std::array<glm::mat4, 2>& v) {
    // Two matrices are 2 x 16 = 32 words, the most GlProgram can hold for one uniform.
    if (NeedsSetting(program, location, v)) glUniformMatrix4fv(location, 2, GL_FALSE, glm::value_ptr(v[0]));
}

// Never skipped, as it changes pixels and not state. The scissor and the write masks in force
// limit what it clears.
void GlState::Clear(GLbitfield mask) {
    glClear(mask);
    ++m_counts.calls;
}

// Needs the vertex array bound first, since that supplies the index buffer. GL wants a byte
// offset, so firstIndex 6 becomes 6 x 4 = 24.
void GlState::DrawElements(GLsizei count, GLsizei firstIndex) {
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(firstIndex) * sizeof(uint32_t)));
    ++m_counts.calls;
    ++m_counts.draws;
}

void GlState::DrawElementsInstanced(GLsizei count, GLsizei firstIndex, GLsizei instances) {
    glDrawElementsInstanced(
        GL_TRIANGLES, count, GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<uintptr_t>(firstIndex) * sizeof(uint32_t)), instances);
    ++m_counts.calls;
    // Counts as one draw however many instances it has, which is what DrawRuns gains by grouping.
    ++m_counts.draws;
}

void GlState::DrawArrays(GLsizei count) {
    glDrawArrays(GL_TRIANGLES, 0, count);
    ++m_counts.calls;
    ++m_counts.draws;
}

// Both rectangles are two corners (x0, y0, x1, y1), not a corner and a size as in Viewport. They
// agree only when the first corner is 0, 0. Depth is not copied.
void GlState::Blit(glm::ivec4 from, glm::ivec4 to, GLenum filter) {
    glBlitFramebuffer(from.x, from.y, from.z, from.w, to.x, to.y, to.z, to.w, GL_COLOR_BUFFER_BIT, filter);
    ++m_counts.calls;
}

// Returns what was counted since the last call and starts again from zero, so one caller per frame
// gets that frame's figures.
GlCallCounts GlState::TakeCounts() {
    const GlCallCounts counts = m_counts;
    m_counts = {};
    return counts;
}

}  // namespace rv
