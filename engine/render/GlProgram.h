#pragma once
#include <GLES3/gl3.h>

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
    void Use() const { glUseProgram(m_program); }
    GLint Uniform(const char* name);
    GLuint Id() const { return m_program; }

  private:
    GLuint m_program = 0;
    std::unordered_map<std::string, GLint> m_uniforms;
};

}  // namespace rv
