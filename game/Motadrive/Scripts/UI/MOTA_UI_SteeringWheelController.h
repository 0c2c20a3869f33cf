#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

namespace engine {
class BaseEventData;
class CanvasGroup;
class EventTrigger;
class Image;
class RectTransform;
}  // namespace engine

/// An on-screen steering wheel: the finger turns the picture around its centre and `input` is
/// the wheel's angle over its limit. Let go, it turns back to the centre.
class MOTA_UI_SteeringWheelController : public MOTA_UIComponent {
  public:
    /// The wheel picture on the same object, taken when the widget wakes.
    engine::Ref<engine::Image> steeringWheelTexture;
    float input = 0.0f;                              ///< [-1, 1]
    float steeringWheelAngle = 0.0f;                 ///< degrees, positive clockwise
    float steeringWheelMaximumsteerAngle = 270.0f;   ///< degrees
    float steeringWheelResetPosSpeed = 20.0f;        ///< return speed when released
    float steeringWheelCenterDeadZoneRadius = 5.0f;  ///< screen px
    engine::Ref<engine::RectTransform> steeringWheelRect;
    engine::Ref<engine::CanvasGroup> steeringWheelCanvasGroup;
    float steeringWheelTempAngle = 0.0f;  ///< degrees, finger angle of the previous frame
    float steeringWheelNewAngle = 0.0f;   ///< degrees, finger angle of this frame
    bool steeringWheelPressed = false;
    engine::Vector2 steeringWheelCenter;    ///< screen px, taken when the widget wakes
    engine::Vector2 steeringWheelTouchPos;  ///< screen px, last finger position
    engine::Ref<engine::EventTrigger> eventTrigger;

    bool IsPressed() const { return steeringWheelPressed; }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    void OnWheelPressed(engine::BaseEventData& eventData);
    void OnWheelDragged(engine::BaseEventData& eventData);
    void OnWheelReleased(engine::BaseEventData& eventData);
    /// Unsigned angle between straight up and the finger, seen from the centre.
    float FingerAngle() const;
    void ResetInput();
};
