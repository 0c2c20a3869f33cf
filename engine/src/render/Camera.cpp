/*
 * Turns a camera's settings and transform into matrices, and converts points between world,
 * viewport (0 to 1 across the camera's rect) and screen pixels. The screen conversions are built
 * on the viewport ones, and pixelRect links the two spaces. In converted points z is the distance
 * in front of the camera. Enabling a camera adds it to a RenderSystem, whose list the static
 * queries read.
 */
#include "engine/render/Camera.h"
#include "engine/core/SystemCache.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Camera* Camera::main() {
    RenderSystem* system = RenderSystem::Current();
    return system ? system->mainCamera() : nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    // The list can hold empty handles; they are skipped here and left out of allCamerasCount, so
    // both agree.
    if (RenderSystem* system = RenderSystem::Current())
        for (const auto& c : system->cameras())
            if (Camera* camera = c.get()) out.push_back(camera);
    return out;
}

int Camera::allCamerasCount() {
    RenderSystem* system = RenderSystem::Current();
    if (!system) return 0;
    int count = 0;
    for (const auto& c : system->cameras()) count += c ? 1 : 0;
    return count;
}

void Camera::SetFieldOfView(float degrees) {
    // NaN is the one value unequal to itself. It is refused here because clamping cannot bring it
    // into range.
    if (!(degrees == degrees)) {
        Debug::LogError("Camera.fieldOfView of " + ToString() + ": not a number, kept");
        return;
    }
    fieldOfView_ = Mathf::Clamp(degrees, 0.00001f, 179.0f);
}

void Camera::SetLayerCullDistances(std::span<const float> distances) {
    // Checked before copying, so a refused call keeps the old distances whole.
    if (distances.size() != static_cast<size_t>(kLayerCount)) {
        Debug::LogError("Camera.layerCullDistances of " + ToString() + " needs 32 distances; got " +
                        std::to_string(distances.size()));
        return;
    }
    std::copy(distances.begin(), distances.end(), layerCull_.begin());
}

Rect Camera::pixelRect() const {
    // The system joined in OnEnable wins over the current one; with neither, a 1280x720 screen is
    // assumed.
    RenderSystem* system = system_ ? system_ : RenderSystem::Current();
    const float w = static_cast<float>(system ? system->screenWidth() : 1280);
    const float h = static_cast<float>(system ? system->screenHeight() : 720);
    // Both corners are clamped, not the width, so a rect partly off screen keeps just its visible
    // part: x -0.25 with width 0.5 gives 0 to 0.25, which is 320 pixels of 1280.
    const float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    const float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
    return Rect(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
}

int Camera::pixelWidth() const {
    return Mathf::RoundToInt(pixelRect().width);
}

int Camera::pixelHeight() const {
    return Mathf::RoundToInt(pixelRect().height);
}

float Camera::aspect() const {
    // Once set, the override wins over the shape of the viewport. Otherwise an empty rect gives 1,
    // which avoids a division by zero.
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    const Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::SetAspect(float aspect) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(aspect > 0.0f)) {
        Debug::LogError("Camera.aspect of " + ToString() + " must be above 0");
        return;
    }
    aspectOverride_ = aspect;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Scale is fixed at one, so scaling the object does not distort the view. The z flip below is
    // needed because the transform looks along +z while view space looks along -z.
    const Matrix4x4 pose =
        Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
    return Matrix4x4::Scale(Vector3(1, 1, -1)) * pose.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic) {
        // orthographicSize is half the height: size 5 at aspect 2 spans -10 to 10 across and -5 to
        // 5 up.
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize,
                                orthographicSize, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView_, a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
    // A point in the camera's own plane has w 0 under perspective; dividing by 1 instead keeps the
    // result finite.
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    // Maps -1..1 to 0..1, and negates view z so that points ahead get a positive distance and
    // points behind a negative one.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    const float ndcX = position.x * 2.0f - 1.0f, ndcY = position.y * 2.0f - 1.0f;
    const float distance = position.z;
    float halfHeight = orthographicSize;
    // Under perspective the visible half height grows with distance: at 90 degrees and distance 10
    // it is 10, so viewport (0.5, 1) lies 10 above the axis. An orthographic camera keeps the same
    // half height at any distance.
    if (!orthographic) halfHeight = distance * Mathf::Tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    const Vector3 local{ndcX * halfHeight * aspect(), ndcY * halfHeight, distance};
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    const Rect r = pixelRect();
    // An empty rect has no inverse mapping, so that coordinate becomes 0.
    return {r.width > 0.0f ? (position.x - r.x) / r.width : 0.0f,
            r.height > 0.0f ? (position.y - r.y) / r.height : 0.0f, position.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    const Rect r = pixelRect();
    return {r.x + position.x * r.width, r.y + position.y * r.height, position.z};
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    const Vector3 nearPoint = ViewportToWorldPoint({position.x, position.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, transform()->forward());
    // A second point one unit deeper at the same viewport position gives the direction, so the ray
    // starts on the near plane and keeps covering that position.
    const Vector3 farPoint = ViewportToWorldPoint({position.x, position.y, nearClipPlane + 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

void Camera::OnEnable() {
    // The system is kept after OnDisable, so enabling again returns the camera to the same one.
    if (!system_) system_ = SystemCache<RenderSystem>::Get();
    if (system_) system_->Add(this);
}

void Camera::OnDisable() {
    if (system_) system_->Remove(this);
}

}  // namespace engine
