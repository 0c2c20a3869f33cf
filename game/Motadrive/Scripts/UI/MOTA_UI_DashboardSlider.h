#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

namespace engine {
class Slider;
}

/// The D/N/R/P selector: a slider whose whole-number position picks the automatic gearbox's
/// drive, neutral, reverse or park.
class MOTA_UI_DashboardSlider : public MOTA_UIComponent {
  public:
    enum class ButtonType { AutomaticGear_D, AutomaticGear_N, AutomaticGear_R, AutomaticGear_P };

    /// Authored with the selector; the position of the slider decides, not this.
    ButtonType buttonType = ButtonType::AutomaticGear_D;
    /// The slider on the same object when not set.
    engine::Ref<engine::Slider> slider;
    int sliderValue = 0;     ///< the slider's value, truncated
    int sliderValueOld = 0;  ///< the same, one frame earlier

    void Awake() override;
    void Update() override;

    /// 0 D, 1 N, 2 R, 3 P from `sliderValue`; other values do nothing.
    void OnValueChanged();

  private:
    int TruncatedValue() const;
};
