#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace scenes {

/// The blurred wheel's look: its material shows as much of the smeared disc as the wheel blur
/// asks for ("_BlurIntensity", 0..1, becomes the colour's alpha), so a standing wheel shows
/// none of it and a fast one is covered.
class BlurredWheelFade : public engine::Behaviour {
  public:
    void Awake() override;
    void LateUpdate() override;

  private:
    engine::Ref<engine::MeshRenderer> renderer_;
};

/// The blurred-wheel template: a pivot holding a disc of 0.5 m radius in its x-z plane with a
/// generated smeared-tyre texture and the fade above.
engine::GameObject* BuildBlurredWheel();

/// Gives the vehicle settings the template, registered as "MOTA_WheelBlur", unless they hold
/// one already; the settings may have been loaded afresh since the last vehicle was built.
void UseBlurredWheel();

}  // namespace scenes
