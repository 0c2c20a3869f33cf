#pragma once
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

namespace engine {
class Slider;
}

/// A colour made of a red, a green and a blue slider (each 0..1) for the player vehicle's wheel
/// smoke or headlights; a new colour reaches the tuning manager in the frame it is picked.
class MOTA_ColorPickerBySliders : public MOTA_UIComponent {
  public:
    enum class ColorType { WheelSmoke = 0, Headlights = 1 };

    ColorType colorType = ColorType::WheelSmoke;
    /// The sliders start at this colour; afterwards it follows them.
    engine::Color color = engine::Color::white();
    /// The colour sent last.
    engine::Color oldColor = engine::Color::white();
    engine::Ref<engine::Slider> redSlider;
    engine::Ref<engine::Slider> greenSlider;
    engine::Ref<engine::Slider> blueSlider;

    void OnEnable() override;
    /// While the player vehicle has no tuning manager the colour waits and is sent once it
    /// has one.
    void Update() override;

  private:
    bool HasSliders() const { return redSlider && greenSlider && blueSlider; }
};
