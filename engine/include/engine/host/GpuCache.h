#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

/// The GPU copies of the assets being drawn (meshes, textures): an asset is uploaded the first
/// time it is drawn and again only after its content changed (its content version moved); the
/// copies of assets that no longer exist are released. Keyed by the asset's address and checked
/// against a weak reference, so a new asset at a freed address is never drawn with the old
/// one's data. `Uploader` writes an asset into a `Gpu` record (`Upload`) and frees it
/// (`Release`).
template <class Asset, class Gpu, class Uploader>
class GpuCache {
  public:
    explicit GpuCache(Uploader& uploader) : uploader_(uploader) {}
    ~GpuCache() { ReleaseAll(); }
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    /// The GPU copy of `asset`, uploaded when it is new or changed; null for no asset.
    const Gpu* Prepare(const std::shared_ptr<Asset>& asset) {
        if (!asset) return nullptr;
        auto [it, added] = entries_.try_emplace(asset.get());
        Entry& entry = it->second;
        // A different asset now living at a freed asset's address is a new asset.
        const bool same = !added && entry.asset.lock() == asset;
        if (!same || entry.version != asset->contentVersion()) {
            entry.asset = asset;
            entry.version = asset->contentVersion();
            uploader_.Upload(*asset, entry.gpu);
            ++uploads_;
        }
        return &entry.gpu;
    }
    /// Releases the copies of assets that are gone; the renderers call it once per frame.
    void ReleaseUnused() {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.asset.expired()) {
                uploader_.Release(it->second.gpu);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }
    void ReleaseAll() {
        for (auto& [asset, entry] : entries_) uploader_.Release(entry.gpu);
        entries_.clear();
    }

    int size() const { return static_cast<int>(entries_.size()); }
    /// Uploads made so far.
    long long uploads() const { return uploads_; }

  private:
    struct Entry {
        std::weak_ptr<Asset> asset;
        std::uint64_t version = 0;
        Gpu gpu;
    };

    Uploader& uploader_;
    std::unordered_map<const Asset*, Entry> entries_;
    long long uploads_ = 0;
};

}  // namespace engine
