#pragma once
#include "engine/host/TextureCache.h"

namespace engine {

/// Uploads RGBA8 textures with mip-maps unless the filter is Point; wrap and filter follow the
/// texture's settings. Needs a current context.
class GlTextureUploader final : public TextureUploader {
  public:
    void Upload(const Texture2D& texture, GpuTexture& gpu) override;
    void Release(GpuTexture& gpu) override;
};

/// A 1×1 opaque white texture: what an untextured material or solid shape samples.
unsigned CreateWhiteTexture();

}  // namespace engine
