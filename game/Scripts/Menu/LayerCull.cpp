/*
 * Each script fills a table with one draw distance per layer when it starts and hands it to the
 * camera on its own object. Layers left at zero keep the camera's far plane.
 */
#include "Scripts/Menu/LayerCull.h"

#include <array>

#include "engine/core/Debug.h"

namespace {
// Logs under the caller's name and returns null when the camera is missing, so both callers skip
// the hand-over.
engine::Camera* CameraOn(engine::Behaviour& owner, const char* who) {
    engine::Camera* camera = owner.gameObject()->GetComponent<engine::Camera>();
    if (!camera)
        engine::Debug::LogError(std::string(who) + ": no camera on " + owner.gameObject()->name);
    return camera;
}
}  // namespace

void LayerCull::Start() {
    std::array<float, engine::Camera::kLayerCount> distances{};
    distances[19] = 200.0f;
    distances[20] = 100.0f;
    distances[21] = 150.0f;
    if (engine::Camera* camera = CameraOn(*this, "LayerCull"))
        camera->SetLayerCullDistances(distances);
}

void lay::Start() {
    // Refills the whole list, so values set beforehand do not survive the start.
    layermask.assign(engine::Camera::kLayerCount, 0.0f);
    layermask[8] = 60.0f;
    layermask[9] = 180.0f;
    layermask[10] = 50.0f;
    layermask[11] = 50.0f;
    cam = CameraOn(*this, "lay");
    if (engine::Camera* camera = cam.get()) camera->SetLayerCullDistances(layermask);
}
