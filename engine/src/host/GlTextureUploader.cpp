/*
 * Copies the pixels and sampling settings of a texture into a GL texture object, whose name is
 * kept in the GpuTexture between calls. The first upload creates the object, later ones refill it
 * under the same name, and a release deletes it and resets the record. Uploading and creating the
 * white texture both leave their texture bound to GL_TEXTURE_2D on the active unit.
 */
#include "GlTextureUploader.h"

#include <epoxy/gl.h>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {

GLint WrapOf(TextureWrapMode mode) {
    switch (mode) {
        case TextureWrapMode::Clamp:
            return GL_CLAMP_TO_EDGE;
        case TextureWrapMode::Mirror:
            return GL_MIRRORED_REPEAT;
        case TextureWrapMode::MirrorOnce:
            return GL_MIRRORED_REPEAT;
        case TextureWrapMode::Repeat:
            break;
    }
    return GL_REPEAT;
}

}  // namespace

void GlTextureUploader::Upload(const Texture2D& texture, GpuTexture& gpu) {
    GLuint handle = gpu.handle;
    if (!handle) glGenTextures(1, &handle);
    gpu.handle = handle;
    glBindTexture(GL_TEXTURE_2D, handle);
    // Rows follow each other without padding. The setting belongs to the context and stays at 1
    // afterwards.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows run from the bottom in both the texture and GL.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.GetPixels32().data());
    // GL's default minifying filter expects mip-maps and would leave a texture without them
    // incomplete, so the Point case must set a filter that reads level 0 alone.
    GLint minFilter = GL_NEAREST, magFilter = GL_NEAREST;
    if (texture.filterMode != FilterMode::Point) {
        // Mip levels are derived from level 0, so this has to follow glTexImage2D and run again on
        // each upload.
        glGenerateMipmap(GL_TEXTURE_2D);
        magFilter = GL_LINEAR;
        minFilter = texture.filterMode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR
                                                                : GL_LINEAR_MIPMAP_NEAREST;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(texture.wrapMode));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(texture.wrapMode));
}

void GlTextureUploader::Release(GpuTexture& gpu) {
    if (gpu.handle) {
        const GLuint handle = gpu.handle;
        glDeleteTextures(1, &handle);
    }
    // Clearing the handle makes a second release harmless and lets a later Upload create a new
    // texture.
    gpu = {};
}

// The caller owns the returned name and has to delete it.
unsigned CreateWhiteTexture() {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    const unsigned char white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return handle;
}

}  // namespace engine
