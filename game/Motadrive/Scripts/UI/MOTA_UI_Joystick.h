#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

/// An on-screen stick: the finger's offset from the pad's centre, over the pad's half width,
/// is the deflection; the knob follows the finger inside the pad.
class MOTA_UI_Joystick : public MOTA_UIComponent,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler {
  public:
    /// The pad; its width sets the travel.
    engine::Ref<engine::RectTransform> backgroundSprite;
    /// The knob, placed relative to the pad's centre.
    engine::Ref<engine::RectTransform> handleSprite;
    engine::Vector2 inputVector;  ///< each axis [-1, 1]
    /// Screen px of the pad's centre, taken when the widget starts.
    engine::Vector2 joystickPosition;
    /// Turns the pad's world position into screen px; none for an overlay canvas, whose world
    /// positions already are screen px.
    engine::Ref<engine::Camera> _refCam;

    float inputHorizontal() const { return inputVector.x; }
    float inputVertical() const { return inputVector.y; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// A touch alone deflects nothing: the stick moves once the finger drags. Handled so that
    /// the pad, not an object behind it, owns the press and gets its release.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

  private:
    void Centre();
};
