#pragma once
#include "engine/host/GpuCache.h"

namespace engine {

class Texture2D;

/// A texture's copy in graphics memory, as the uploader made it.
struct GpuTexture {
    unsigned handle = 0;
};

/// Moves texture pixels to the graphics card. The window's renderers use OpenGL; tests count.
class TextureUploader {
  public:
    virtual ~TextureUploader() = default;
    /// Writes the pixels, mip-maps, filter and wrap mode into `gpu`, creating it when needed.
    virtual void Upload(const Texture2D& texture, GpuTexture& gpu) = 0;
    virtual void Release(GpuTexture& gpu) = 0;
};

/// The GPU copies of the textures being drawn (see GpuCache).
class TextureCache : public GpuCache<Texture2D, GpuTexture, TextureUploader> {
  public:
    using GpuCache::GpuCache;
};

}  // namespace engine
