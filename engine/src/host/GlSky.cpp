/*
 * Draws a gradient sky with one program that is built in the constructor and reused by each draw.
 * The vertex shader unprojects every corner at the near and far planes, and the difference gives
 * the view ray that the fragment shader turns into a colour. The three colours are set once, so a
 * draw uploads just the matrix. All of it needs a current GL context, the destructor included.
 */
#include "GlSky.h"

#include "GlProgram.h"

namespace engine {

namespace {

// One triangle covering the viewport, made from the vertex id; no buffers.
constexpr const char* kVertexShader = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vec4 nearPoint = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The 0.6 power makes the sky leave the horizon colour quickly: at up = 0.1 the mix is already
// about 0.25. Below the horizon the ground colour is complete at up = -0.25.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vDirection;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    float up = normalize(vDirection).y;
    vec3 sky = mix(uHorizon, uZenith, pow(clamp(up, 0.0, 1.0), 0.6));
    vec3 below = mix(uHorizon, uGround, clamp(-up * 4.0, 0.0, 1.0));
    fragColor = vec4(up >= 0.0 ? sky : below, 1.0);
}
)";

}  // namespace

GlSky::GlSky() {
    program_ = BuildProgram("sky", kVertexShader, kFragmentShader);
    // Without a program nothing else is created, so ok() reports false and Draw returns at once.
    if (!program_) return;
    inverse_ = glGetUniformLocation(program_, "uInverseViewProjection");
    glUseProgram(program_);
    glUniform3f(glGetUniformLocation(program_, "uHorizon"), kHorizon.r, kHorizon.g, kHorizon.b);
    glUniform3f(glGetUniformLocation(program_, "uZenith"), kZenith.r, kZenith.g, kZenith.b);
    glUniform3f(glGetUniformLocation(program_, "uGround"), kGround.r, kGround.g, kGround.b);
    // A core profile refuses to draw without a bound vertex array, even though this one holds no
    // attributes.
    glGenVertexArrays(1, &vertexArray_);
}

GlSky::~GlSky() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (program_) glDeleteProgram(program_);
}

void GlSky::Draw(const Matrix4x4& inverseViewProjection) {
    if (!program_) return;
    glUseProgram(program_);
    glUniformMatrix4fv(inverse_, 1, GL_FALSE, inverseViewProjection.m);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // The depth mask also governs depth clears, so leaving it off would make a later clear of the
    // depth buffer do nothing.
    glDepthMask(GL_TRUE);
}

}  // namespace engine
