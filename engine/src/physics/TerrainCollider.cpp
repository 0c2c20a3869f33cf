/*
 * Turns shared terrain data into a Bullet heightfield and matching local bounds, with the
 * terrain's corner at the local origin. Without data the bounds are default and no shape is built.
 */
#include "engine/physics/TerrainCollider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>

#include "BulletMath.h"
#include "ColliderState.h"

namespace engine {

using detail::ShapeBuild;

void TerrainCollider::SetTerrainData(std::shared_ptr<TerrainData> data) {
    terrainData_ = std::move(data);
    MarkShapeChanged();
}

Bounds TerrainCollider::LocalBounds() const {
    if (!terrainData_) return Bounds();
    const Vector3 size = terrainData_->size();
    return Bounds(size * 0.5f, size);
}

void TerrainCollider::BuildShape(ShapeBuild& out, const Vector3& scale) const {
    if (!terrainData_) return;
    const TerrainData& data = *terrainData_;
    const int n = data.heightmapResolution();
    const Vector3 size = data.size();
    // Bullet keeps a pointer to these samples rather than a copy, so the buffer must outlive the
    // shape and not be resized after it.
    out.floats.resize(static_cast<std::size_t>(n) * n);
    for (std::size_t i = 0; i < out.floats.size(); ++i)
        out.floats[i] = data.normalizedHeights()[i] * size.y;
    // Bullet centres the field on its middle; the terrain starts at its corner.
    auto field = std::make_unique<btHeightfieldTerrainShape>(n, n, out.floats.data(), 0.0f,
                                                             std::max(size.y, 1e-3f), 1, false);
    // n samples span n - 1 cells: 101 samples over 100 units lie 1 apart. Y stays 1 because the
    // heights are already multiplied by size.y.
    field->setLocalScaling(
        btVector3(size.x / static_cast<float>(n - 1), 1.0f, size.z / static_cast<float>(n - 1)));
    // The Y half must use the same maximum height as the constructor, since Bullet centres on that
    // range and not on the real heights.
    out.offset.setOrigin(btVector3(size.x * 0.5f, std::max(size.y, 1e-3f) * 0.5f, size.z * 0.5f));
    out.shape = std::move(field);
    builtVersion_ = data.heightsVersion();
}

}  // namespace engine
