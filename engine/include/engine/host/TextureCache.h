#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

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

/// The GPU copies of the textures being drawn, the way MeshCache keeps meshes: uploaded when
/// first drawn and again only after an Apply, released once the texture is gone, and checked
/// against a weak reference so a new texture at a freed address is a new texture.
class TextureCache {
  public:
    explicit TextureCache(TextureUploader& uploader) : uploader_(uploader) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The GPU copy to sample `texture` with; null for no texture.
    const GpuTexture* Prepare(const std::shared_ptr<Texture2D>& texture);
    /// Releases the copies of textures that are gone; the renderers call it once per frame.
    void ReleaseUnused();
    void ReleaseAll();

    int size() const { return static_cast<int>(entries_.size()); }
    long long uploads() const { return uploads_; }

  private:
    struct Entry {
        std::weak_ptr<Texture2D> texture;
        std::uint64_t version = 0;
        GpuTexture gpu;
    };

    TextureUploader& uploader_;
    std::unordered_map<const Texture2D*, Entry> entries_;
    long long uploads_ = 0;
};

}  // namespace engine
