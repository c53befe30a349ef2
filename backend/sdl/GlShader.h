#pragma once
// A linked GLSL program with its uniform locations looked up once.
#include "backend/sdl/Gl.h"

#include <string>
#include <unordered_map>

namespace backend {

class GlShader
{
  public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // Compiles and links; false and a log line with the driver's message on failure.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    void Use() const { glUseProgram(m_program); }
    GLint Uniform(const char* name);
    bool IsValid() const { return m_program != 0; }

  private:
    GLuint m_program = 0;
    std::unordered_map<std::string, GLint> m_uniforms;
};

} // namespace backend
