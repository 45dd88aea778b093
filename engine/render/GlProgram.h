#pragma once
#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace rv {

// A linked GLSL ES program; uniform places are looked up once and kept.
class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with the compiler's words in `error`.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error);
    GLint Uniform(const char* name);
    GLuint Id() const { return m_program; }
    // Whether the uniform at `location` holds these `words` already (a
    // value's bytes, at most 32 words); if not, they are taken as its value
    // from now on and the caller sets it.
    bool Holds(GLint location, const void* words, int count);

  private:
    struct HeldValue {
        int count = 0;  // 0: never set
        std::array<uint32_t, 32> words{};
    };
    GLuint m_program = 0;
    std::unordered_map<std::string, GLint> m_uniforms;
    // By location; a driver may number them in the thousands (after a
    // uniform block's members), so they are looked up, not indexed.
    std::unordered_map<GLint, HeldValue> m_held;
};

}  // namespace rv
