#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

namespace engine {
class Slider;
class TextBase;
}  // namespace engine

/// The label beside a slider: shows its value with one decimal.
class MOTA_UISliderTextReader : public MOTA_UIComponent {
  public:
    /// Taken from the parents (the slider) and the children (the text) when not set.
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::TextBase> text;

    void Awake() override;
    void Update() override;
};
