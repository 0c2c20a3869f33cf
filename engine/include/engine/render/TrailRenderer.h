#pragma once
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon left behind a moving object: a world-space point is laid whenever the object has
/// moved `minVertexDistance` since the last one, and each point goes `time` seconds of game
/// time after it was laid, so a trail standing still shrinks away.
class TrailRenderer : public Renderer {
  public:
    float time = 5.0f;               ///< s a point lives
    float startWidth = 1.0f;         ///< m at the object
    float endWidth = 1.0f;           ///< m at the oldest point
    float minVertexDistance = 0.1f;  ///< m
    /// Off: no new points; the existing ones still age out.
    bool emitting = true;

    int positionCount() const { return static_cast<int>(points_.size()); }
    /// Oldest first; out of range is an error line and the zero vector.
    Vector3 GetPosition(int index) const;
    void Clear();

    void OnEnable() override;
    void OnDisable() override;

    /// Called by the render system once per frame with the game time.
    void Advance(double now);

  protected:
    bool GeometryBounds(Bounds& out) const override;
    const Matrix4x4& BoundsFrame() const override;

  private:
    struct Point {
        Vector3 position;
        double laid;  ///< s of game time
    };
    std::vector<Point> points_;
    Vector3 lastLaid_;  ///< where the newest point was laid, even after it aged out
    bool laidAny_ = false;
    RenderSystem* trails_ = nullptr;
};

}  // namespace engine
