/*
 * Compiles two shader stages, links them into a program and reports failures through the debug
 * log. BuildProgram hands out either a linked program, which the caller must delete, or 0; the
 * caller never sees the shader objects.
 */
#include "GlProgram.h"

#include <string>

#include "engine/core/Debug.h"

namespace engine {

namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero and is 0 when there is no log; one byte at least
    // keeps the buffer valid, and the loop below trims zeros and line ends.
    std::string log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

GLuint Compile(const char* what, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        Debug::LogError(std::string("The ") + what +
                        (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                        " shader does not compile: " + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GLuint BuildProgram(const char* what, const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(what, GL_VERTEX_SHADER, vertexSource);
    // Both stages are compiled before either is checked, so one build reports the errors of both.
    const GLuint fragment = Compile(what, GL_FRAGMENT_SHADER, fragmentSource);
    GLuint program = 0;
    if (vertex && fragment) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            Debug::LogError(std::string("The ") + what +
                            " shaders do not link: " + InfoLog(program, true));
            glDeleteProgram(program);
            program = 0;
        }
    }
    // An attached shader is only marked here and goes away with its program; after a failed build
    // it is freed at once.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return program;
}

}  // namespace engine
