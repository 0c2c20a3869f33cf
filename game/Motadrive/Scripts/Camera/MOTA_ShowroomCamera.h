#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

namespace engine {
class PointerEventData;
class Transform;
}  // namespace engine

/// A camera that circles a target at a fixed distance, turning on its own and by drags.
class MOTA_ShowroomCamera : public MOTA_GenericComponent {
  public:
    engine::Ref<engine::Transform> target;
    float distance = 8.0f;  ///< m
    bool orbitingNow = true;
    float orbitSpeed = 5.0f;  ///< degrees per second
    bool smooth = true;
    float smoothingFactor = 5.0f;  ///< unitless, kept for authoring
    float minY = 5.0f;             ///< degrees
    float maxY = 35.0f;            ///< degrees
    bool draggingNow = false;
    float dragSpeed = 10.0f;
    float orbitX = 0.0f;  ///< degrees
    float orbitY = 0.0f;  ///< degrees

    void OnDrag(const engine::PointerEventData& pointerData);
    void SetDrag(bool state) { draggingNow = state; }
    void ToggleAutoRotation(bool state) { orbitingNow = state; }
    static float ClampAngle(float angle, float min, float max);

    void LateUpdate() override;
};
