#pragma once
#include <epoxy/gl.h>

namespace engine {

/// Compiles and links a vertex and a fragment shader; 0, with an error line naming `what` and
/// the driver's log, when either fails.
GLuint BuildProgram(const char* what, const char* vertexSource, const char* fragmentSource);

}  // namespace engine
