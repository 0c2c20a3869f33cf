#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace engine {

/// Splat weights indexed [y][x][layer], flattened row by row.
struct SplatMap {
    int height = 0;
    int width = 0;
    int layers = 0;
    std::vector<float> weights;

    /// Number of weights: height × width × layers.
    int Length() const { return static_cast<int>(weights.size()); }
    /// Out of range: an error line and 0.
    float Get(int y, int x, int layer) const;
    /// Out of range: an error line and nothing written.
    void Set(int y, int x, int layer, float weight);
};

/// A terrain's height field and splat map. The height field spans size.x by size.z metres from
/// the terrain's position, heights given as 0..1 of size.y.
class TerrainData : public Object {
  public:
    /// Samples per side, at least 2.
    int heightmapResolution() const { return resolution_; }
    void SetHeightmapResolution(int samples);
    Vector3 size() const { return size_; }  ///< m: width (x), height range (y), length (z)
    void SetSize(const Vector3& size);
    /// 0..1 of size.y at sample (x, y); out of range: an error line and 0.
    float GetNormalizedHeight(int x, int y) const;
    /// m at sample (x, y).
    float GetHeight(int x, int y) const { return GetNormalizedHeight(x, y) * size_.y; }
    /// heights[row][column], rows along z, written from (xBase, yBase); what falls outside the
    /// field is dropped with an error line.
    void SetHeights(int xBase, int yBase, const std::vector<std::vector<float>>& heights);

    int alphamapWidth() const { return alphaWidth_; }
    int alphamapHeight() const { return alphaHeight_; }
    int alphamapLayers() const { return alphaLayers_; }
    /// Resizes the splat map; every weight becomes 0 except layer 0, which becomes 1.
    void SetAlphamapSize(int width, int height, int layers);
    /// The weights of a window of the splat map; a window reaching outside is clipped.
    SplatMap GetAlphamaps(int x, int y, int width, int height) const;
    /// Writes a window of weights at (x, y); what falls outside is dropped.
    void SetAlphamaps(int x, int y, const SplatMap& map);

    /// Grows on every change of the height field; colliders rebuild on it.
    std::uint64_t heightsVersion() const { return heightsVersion_; }
    const std::vector<float>& normalizedHeights() const { return heights_; }

  private:
    int resolution_ = 33;
    Vector3 size_{100.0f, 30.0f, 100.0f};
    std::vector<float> heights_ = std::vector<float>(33 * 33, 0.0f);
    int alphaWidth_ = 0, alphaHeight_ = 0, alphaLayers_ = 0;
    SplatMap splat_;
    std::uint64_t heightsVersion_ = 1;
};

}  // namespace engine
