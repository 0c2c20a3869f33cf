#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

namespace engine {
class Button;
}

/// An on-screen pedal or steering button: a press makes `input` rise over time, a release
/// lets it fall back.
class MOTA_UIController : public MOTA_UIComponent,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
  public:
    /// The button on the same object, taken when the widget wakes.
    engine::Ref<engine::Button> button;
    float input = 0.0f;        ///< [0, 1]
    float sensitivity = 5.0f;  ///< rise per second while pressed
    float gravity = 5.0f;      ///< fall per second while released
    bool isPressing = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

  private:
    void ResetInput();
};
