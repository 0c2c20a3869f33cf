/*
 * Keeps one GPU copy per live Texture2D, uploading again when its content version changes; the
 * cache holds weak references, so it doesn't keep textures alive.
 */
#include "engine/host/TextureCache.h"

#include "engine/render/Texture2D.h"

namespace engine {

TextureCache::~TextureCache() {
    ReleaseAll();
}

const GpuTexture* TextureCache::Prepare(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return nullptr;
    auto [it, added] = entries_.try_emplace(texture.get());
    Entry& entry = it->second;
    // The key is a raw address, which a new texture may reuse after the old one dies. Comparing
    // the locked weak pointer tells them apart, even if their versions match.
    const bool same = !added && entry.texture.lock() == texture;
    if (!same || entry.version != texture->contentVersion()) {
        entry.texture = texture;
        entry.version = texture->contentVersion();
        uploader_.Upload(*texture, entry.gpu);
        ++uploads_;
    }
    return &entry.gpu;
}

void TextureCache::ReleaseUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.texture.expired()) {
            // The GPU side must be released before erase destroys the entry that holds it.
            uploader_.Release(it->second.gpu);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::ReleaseAll() {
    for (auto& [texture, entry] : entries_) uploader_.Release(entry.gpu);
    entries_.clear();
}

}  // namespace engine
