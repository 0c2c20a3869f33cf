#pragma once
#include <array>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/render/Ray.h"

namespace engine {

class RenderSystem;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

/// A view into the world, looking along its transform's forward axis. Screen points are
/// pixels from the bottom-left corner of the drawing surface (z: metres in front of the
/// camera); viewport points are 0..1 across the camera's own rect.
class Camera : public Behaviour {
  public:
    static constexpr int kLayerCount = 32;

    /// The first enabled camera tagged "MainCamera" on an active object, or null.
    static Camera* main();
    /// Every enabled camera on an active object, in creation order.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    /// Vertical, degrees; kept within 0.00001..179.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float nearClipPlane = 0.3f;    ///< m
    float farClipPlane = 1000.0f;  ///< m
    bool orthographic = false;
    float orthographicSize = 5.0f;  ///< m, half the view's height
    /// Cameras draw in increasing depth; ties in creation order.
    float depth = 0.0f;
    int cullingMask = -1;  ///< a bit per layer; all layers by default
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    /// Normalized viewport rect on the drawing surface.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};

    /// Per layer, the distance beyond which that layer is not drawn; 0 means the far plane.
    const std::array<float, kLayerCount>& layerCullDistances() const { return layerCull_; }
    /// Takes exactly 32 distances; any other count is an error line and changes nothing.
    void SetLayerCullDistances(std::span<const float> distances);
    /// Distances measured from the camera position instead of along its forward axis.
    bool layerCullSpherical = false;

    /// Width over height; follows the pixel rect unless set.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspectOverride_ = 0.0f; }

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    /// World to view: the view space looks down -Z (the camera's forward is +Z).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    /// z of the point is its distance in front of the camera.
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    /// From the near plane through the point.
    Ray ViewportPointToRay(const Vector3& position) const;
    Ray ScreenPointToRay(const Vector3& position) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    float fieldOfView_ = 60.0f;
    float aspectOverride_ = 0.0f;
    std::array<float, kLayerCount> layerCull_{};
    RenderSystem* system_ = nullptr;
};

}  // namespace engine
