/*
 * Streams a frame's interface triangles into one vertex buffer and draws them batch by batch with
 * a shader that multiplies vertex colour by a texel. The constructor builds the program, the
 * vertex layout and the atlas texture once. Draw then uploads the batcher's vertices, sets
 * blending, and gives each non-empty batch its texture, depth mode and scissor box. It leaves GL
 * in fixed states afterwards and does not restore what was set before the call.
 */
#include "UiRenderer.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "GlProgram.h"
#include "engine/host/FontAtlas.h"
#include "engine/host/UiBatcher.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Positions are pixels from the bottom left: on an 800 px wide screen x = 200 becomes 200 / 800 *
// 2 - 1 = -0.5. Depth goes from 0..1 to -1..1, so with the default depth range it can be compared
// directly with the scene's depth buffer.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aDepth;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, aDepth * 2.0 - 1.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uAtlas, vUv);
}
)";

}  // namespace

UiRenderer::UiRenderer(const FontAtlas* font) {
    program_ = BuildProgram("UI", kVertexShader, kFragmentShader);
    // Without a program the other handles stay 0, ok() reports false and Draw returns at once.
    if (!program_) return;
    screen_ = glGetUniformLocation(program_, "uScreen");
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "uAtlas"), 0);

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    constexpr GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    // Colours are stored as bytes and normalised on the way in: 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, depth)));
    glBindVertexArray(0);

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The atlas's coverage becomes the alpha of white texels, so glyphs, solid shapes and
    // sprites share one shader.
    std::vector<unsigned char> rgba;
    // The font is read only here: its pixels are copied into the texture and no pointer to it is
    // kept. A coverage of 128 becomes the texel 255, 255, 255, 128.
    if (font && font->loaded()) {
        rgba.reserve(font->pixels().size() * 4);
        for (unsigned char coverage : font->pixels())
            rgba.insert(rgba.end(), {255, 255, 255, coverage});
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, font->width(), font->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, rgba.data());
    } else {
        // A single white texel gives the same sample for any coordinates, so solid shapes keep
        // their vertex colour.
        const unsigned char white[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    }
    // Only level 0 is uploaded, and the default minifying filter expects mipmaps; without this
    // line the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

UiRenderer::~UiRenderer() {
    // The context must still be current here. The zero checks below cover a constructor that
    // returned early.
    sprites_.ReleaseAll();
    if (texture_) glDeleteTextures(1, &texture_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (program_) glDeleteProgram(program_);
}

void UiRenderer::Draw(const UiBatcher& batcher, int screenWidth, int screenHeight) {
    const auto& vertices = batcher.vertices();
    if (!program_ || vertices.empty() || screenWidth < 1 || screenHeight < 1) return;

    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const size_t bytes = vertices.size() * sizeof(UiVertex);
    // 10,000 bytes reserve 15,000, and later frames up to that size only rewrite the contents.
    // Reallocating discards the old data, which the upload below replaces anyway.
    if (bytes > capacity_) {
        // Grown with headroom so a UI that changes a little does not reallocate every frame.
        capacity_ = bytes + bytes / 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());

    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Interface triangles may test depth but never write it, so overlaps among them are settled by
    // batch order alone.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that it accumulates: 0.5 over an opaque pixel gives 0.5 +
    // 1 * 0.5 = 1, where GL_SRC_ALPHA would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(screen_, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    glActiveTexture(GL_TEXTURE0);

    for (const UiBatch& batch : batcher.batches()) {
        if (batch.count == 0) continue;
        const GpuTexture* sprite = sprites_.Prepare(batch.texture);
        glBindTexture(GL_TEXTURE_2D, sprite ? sprite->handle : texture_);
        // World-space canvases hide behind the scene the cameras left in the depth buffer.
        if (batch.depthTested) {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        if (batch.clipped) {
            // The box is rounded outwards so partly covered pixels stay: 10.4 to 20.2 becomes 10
            // to 21, a width of 11. An inverted rectangle gets size 0, since glScissor rejects
            // negative sizes.
            const GLint x = static_cast<GLint>(std::floor(batch.clip.xMin()));
            const GLint y = static_cast<GLint>(std::floor(batch.clip.yMin()));
            const GLint x1 = static_cast<GLint>(std::ceil(batch.clip.xMax()));
            const GLint y1 = static_cast<GLint>(std::ceil(batch.clip.yMax()));
            glEnable(GL_SCISSOR_TEST);
            glScissor(x, y, x1 > x ? x1 - x : 0, y1 > y ? y1 - y : 0);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    // A scissor box or a disabled depth mask left behind would also limit later clears.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    // Runs after the loop, once the sprites of this frame have all been asked for.
    sprites_.ReleaseUnused();
}

}  // namespace engine
