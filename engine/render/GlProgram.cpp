/*
 * Compiles and links a vertex and fragment shader pair, then remembers where its uniforms are and
 * what they hold. Build comes first, as Uniform asks the linked program for locations. GlState
 * calls Holds before it sets a uniform and leaves out the GL call when the value is already there.
 */
#include "engine/render/GlProgram.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace rv {
namespace {

// Returns 0 on failure, with the shader deleted and the driver's log in `error`.
GLuint Compile(GLenum type, const char* source, std::string& error) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed byte, so an empty log still reads as a terminated string.
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (m_program) glDeleteProgram(m_program);
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource,
                      std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) {
        error = std::string(name) + ": " + error;
        return false;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        error = std::string(name) + ": " + error;
        return false;
    }
    // A new program starts with its uniforms at their initial values, so nothing held for an
    // earlier one applies.
    m_held.clear();
    m_program = glCreateProgram();
    glAttachShader(m_program, vs);
    glAttachShader(m_program, fs);
    glLinkProgram(m_program);
    // Once linked, the program no longer needs the shader objects; GL frees them when the program
    // that has them attached goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(m_program, sizeof(log), nullptr, log);
        error = std::string(name) + ": link: " + log;
        glDeleteProgram(m_program);
        // Zero keeps the destructor from deleting the same name again.
        m_program = 0;
        return false;
    }
    return true;
}

GLint GlProgram::Uniform(const char* name) {
    auto it = m_uniforms.find(name);
    if (it != m_uniforms.end()) return it->second;
    const GLint location = glGetUniformLocation(m_program, name);
    // A location of -1 is kept too, so a missing uniform is not looked up again.
    m_uniforms.emplace(name, location);
    return location;
}

}  // namespace rv

namespace rv {

bool GlProgram::Holds(GLint location, const void* words, int count) {
    // Values outside 1 to 32 words are not recorded, so the caller sends them each time.
    if (location < 0 || count <= 0 || count > 32) return false;
    HeldValue& held = m_held[location];
    const size_t bytes = static_cast<size_t>(count) * sizeof(uint32_t);
    // The comparison is by bits: 0.0 and -0.0 count as different, which costs one extra call but
    // never skips a needed one. A fresh entry has count 0 and cannot match.
    if (held.count == count && std::memcmp(held.words.data(), words, bytes) == 0) return true;
    held.count = count;
    std::memcpy(held.words.data(), words, bytes);
    return false;
}

}  // namespace rv
