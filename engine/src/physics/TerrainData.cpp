/*
 * Holds a terrain's heights, as fractions of its size, and its per-cell layer weights, both in
 * flat row-major arrays. Calls with bad arguments log an error and change nothing, while
 * SetHeights drops just the bad samples. Accepted changes of resolution, size or heights raise
 * heightsVersion_, which TerrainCollider records when it builds a shape; alphamap edits leave it
 * alone.
 */
#include "engine/physics/TerrainData.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"

namespace engine {

namespace {
bool Inside(int v, int size) {
    return v >= 0 && v < size;
}
}  // namespace

float SplatMap::Get(int y, int x, int layer) const {
    if (!Inside(y, height) || !Inside(x, width) || !Inside(layer, layers)) {
        Debug::LogError("SplatMap index [" + std::to_string(y) + "][" + std::to_string(x) + "][" +
                        std::to_string(layer) + "] is out of range");
        return 0.0f;
    }
    // A cell's layers lie next to each other: with width 4 and 3 layers, [1][2][1] is (1 * 4 + 2)
    // * 3 + 1 = 19.
    return weights[(static_cast<std::size_t>(y) * width + x) * layers + layer];
}

void SplatMap::Set(int y, int x, int layer, float weight) {
    if (!Inside(y, height) || !Inside(x, width) || !Inside(layer, layers)) {
        Debug::LogError("SplatMap index [" + std::to_string(y) + "][" + std::to_string(x) + "][" +
                        std::to_string(layer) + "] is out of range");
        return;
    }
    weights[(static_cast<std::size_t>(y) * width + x) * layers + layer] = weight;
}

void TerrainData::SetHeightmapResolution(int samples) {
    // At least two samples a side are needed because the collider divides by the resolution minus
    // one.
    if (samples < 2 || samples > 4097) {
        Debug::LogError("Terrain heightmapResolution must be between 2 and 4097; ignored");
        return;
    }
    resolution_ = samples;
    // The old heights are not resampled; a new resolution starts flat at zero.
    heights_.assign(static_cast<std::size_t>(samples) * samples, 0.0f);
    ++heightsVersion_;
}

void TerrainData::SetSize(const Vector3& size) {
    // Height may be zero, for a flat terrain, but width and length may not.
    if (!Vector3::IsFinite(size) || !(size.x > 0.0f) || !(size.z > 0.0f) || size.y < 0.0f) {
        Debug::LogError("Terrain size must be finite and positive; ignored");
        return;
    }
    // Samples are fractions of size.y, so a new size stretches the terrain without touching them.
    size_ = size;
    ++heightsVersion_;
}

float TerrainData::GetNormalizedHeight(int x, int y) const {
    if (!Inside(x, resolution_) || !Inside(y, resolution_)) {
        Debug::LogError("Terrain height sample (" + std::to_string(x) + ", " + std::to_string(y) +
                        ") is out of range");
        return 0.0f;
    }
    return heights_[static_cast<std::size_t>(y) * resolution_ + x];
}

// Writes rows[r][c] to column xBase + c of row yBase + r. Rows may differ in length, and a patch
// that hangs over the edge still writes the part inside.
void TerrainData::SetHeights(int xBase, int yBase, const std::vector<std::vector<float>>& rows) {
    bool clipped = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int y = yBase + static_cast<int>(r);
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const int x = xBase + static_cast<int>(c);
            const float h = rows[r][c];
            // The finite test must come before the clamp, which would let a NaN through. Finite
            // heights beyond the range are clamped without being reported: 1.5 is stored as 1.
            if (!Inside(x, resolution_) || !Inside(y, resolution_) || !std::isfinite(h)) {
                clipped = true;
                continue;
            }
            heights_[static_cast<std::size_t>(y) * resolution_ + x] = std::clamp(h, 0.0f, 1.0f);
        }
    }
    if (clipped)
        Debug::LogError("SetHeights dropped samples outside the height field or not finite");
    // Raised once per call, even if every sample was dropped.
    ++heightsVersion_;
}

void TerrainData::SetAlphamapSize(int width, int height, int layers) {
    // Zero is accepted for any of the three and leaves an empty map.
    if (width < 0 || height < 0 || layers < 0 || width > 4096 || height > 4096 || layers > 64) {
        Debug::LogError("Terrain alphamap size is out of range; ignored");
        return;
    }
    alphaWidth_ = width;
    alphaHeight_ = height;
    alphaLayers_ = layers;
    // The sizes are kept twice and must agree: the alphamap methods index splat_.weights by the
    // alpha fields, SplatMap's own accessors by these.
    splat_.width = width;
    splat_.height = height;
    splat_.layers = layers;
    splat_.weights.assign(static_cast<std::size_t>(width) * height * layers, 0.0f);
    // Each cell starts fully on layer 0; with 3 layers that sets weights 0, 3, 6 and so on.
    if (layers > 0)
        for (std::size_t i = 0; i < splat_.weights.size(); i += layers) splat_.weights[i] = 1.0f;
}

SplatMap TerrainData::GetAlphamaps(int x, int y, int width, int height) const {
    // Cuts the request down to the map, so the result can be smaller than asked: x = -2 with width
    // 5 gives columns 0 to 2 on a map at least 3 wide. The end is exclusive, and a negative width
    // or height counts as zero.
    const int x0 = std::clamp(x, 0, alphaWidth_), y0 = std::clamp(y, 0, alphaHeight_);
    const int x1 = std::clamp(x + std::max(width, 0), 0, alphaWidth_);
    const int y1 = std::clamp(y + std::max(height, 0), 0, alphaHeight_);
    SplatMap out;
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.layers = alphaLayers_;
    out.weights.reserve(static_cast<std::size_t>(out.width) * out.height * out.layers);
    for (int row = y0; row < y1; ++row)
        for (int col = x0; col < x1; ++col)
            for (int l = 0; l < alphaLayers_; ++l)
                out.weights.push_back(
                    splat_.weights[(static_cast<std::size_t>(row) * alphaWidth_ + col) *
                                       alphaLayers_ +
                                   l]);
    return out;
}

void TerrainData::SetAlphamaps(int x, int y, const SplatMap& map) {
    // The weight count must match the map's own dimensions, or the copy below could read past its
    // end.
    if (map.layers != alphaLayers_ ||
        map.weights.size() != static_cast<std::size_t>(map.width) * map.height * map.layers) {
        Debug::LogError("SetAlphamaps: the map's layer count or size does not match the terrain");
        return;
    }
    for (int row = 0; row < map.height; ++row)
        for (int col = 0; col < map.width; ++col) {
            const int ty = y + row, tx = x + col;
            // Cells off the terrain are skipped without a message; the others keep their place, as
            // the source index still counts from the map's corner.
            if (!Inside(tx, alphaWidth_) || !Inside(ty, alphaHeight_)) continue;
            for (int l = 0; l < alphaLayers_; ++l)
                splat_
                    .weights[(static_cast<std::size_t>(ty) * alphaWidth_ + tx) * alphaLayers_ + l] =
                    map.weights[(static_cast<std::size_t>(row) * map.width + col) * map.layers + l];
        }
}

}  // namespace engine
