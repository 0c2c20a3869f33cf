#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

namespace engine {
class Slider;
class TextBase;
}  // namespace engine

/// One tuning slider of the customisation panel: shows the player vehicle's tuned value of its
/// class and hands every move to the tuning manager.
class MOTA_UI_CustomizationSlider : public MOTA_UIComponent {
  public:
    enum class CustomizationClass {
        Cambers_Front = 0,
        Cambers_Rear = 1,
        SuspensionSprings_Front = 2,
        SuspensionSprings_Rear = 3,
        SuspensionDistances_Front = 4,
        SuspensionDistances_Rear = 5,
        SuspensionDampers_Front = 6,
        SuspensionDampers_Rear = 7,
        SuspensionTargets_Front = 8,
        SuspensionTargets_Rear = 9,
    };

    CustomizationClass customizationClass = CustomizationClass::Cambers_Front;
    /// The slider on the same object when not set.
    engine::Ref<engine::Slider> slider;
    /// Optional; shows the value without decimals.
    engine::Ref<engine::TextBase> sliderValue;

    void Awake() override;
    /// The slider takes the stored value without calling back, so opening the panel changes
    /// nothing on the vehicle nor in the store.
    void OnEnable() override;
    /// Bound to the slider's value change.
    void OnSlider();

  private:
    void ShowValue();
};
