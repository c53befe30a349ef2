/*
 * Builds a GL program from a vertex and a fragment source and remembers its uniform locations by
 * name. Build compiles both stages, links them and stores the program only once linking has
 * succeeded, so a failed build leaves the stored program as it was. Uniform then asks the driver
 * once per name.
 */
#include "backend/sdl/GlShader.h"

#include "engine/core/Log.h"

#include <vector>

namespace backend {

namespace {
GLuint Compile(const char* name, GLenum type, const char* source)
{
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The log length can be 0, so at least one zeroed char is kept and the log call below
        // still prints a terminated string.
        std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, text.data());
        engine::Log::Errorf("RENDER: shader {} does not compile: {}", name, text.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
} // namespace

GlShader::~GlShader()
{
    if (m_program != 0)
    {
        glDeleteProgram(m_program);
    }
}

bool GlShader::Build(const char* name, const char* vertexSource, const char* fragmentSource)
{
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vs == 0 || fs == 0)
    {
        // GL ignores a delete of 0, so whichever stage did compile is freed without a test.
        glDeleteShader(vs);
        glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A shader still attached is only marked here; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        engine::Log::Errorf("RENDER: shader {} does not link: {}", name, text);
        glDeleteProgram(program);
        return false;
    }
    m_program = program;
    // Locations belong to one linked program, so those cached earlier no longer apply.
    m_uniforms.clear();
    return true;
}

GLint GlShader::Uniform(const char* name)
{
    auto it = m_uniforms.find(name);
    if (it != m_uniforms.end())
    {
        return it->second;
    }
    GLint location = glGetUniformLocation(m_program, name);
    // A name the program lacks gives -1, which is cached too and which glUniform calls ignore.
    m_uniforms.emplace(name, location);
    return location;
}

} // namespace backend
