/*
 * Ties one slider to one tuning value of the player vehicle. BindingOf turns the slider's class
 * into a pair: the field in the saved record and the setter on the customisation manager. OnEnable
 * uses the field to place the slider, and OnSlider uses the setter to apply a move; both then
 * refresh the label. Adding a tuning value therefore means extending the table, not the methods.
 */
#include "Motadrive/Scripts/UI/MOTA_UI_CustomizationSlider.h"

#include <iterator>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include "Motadrive/Scripts/Customization/MOTA_CustomizationLoadout.h"
#include "Motadrive/Scripts/Customization/MOTA_Customizer.h"
#include "Motadrive/Scripts/UI/MOTA_UI_CustomizationButtons.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_CustomizationManager.h"

namespace {

using Manager = MOTA_VehicleUpgrade_CustomizationManager;
using Class = MOTA_UI_CustomizationSlider::CustomizationClass;

/// The record field a class shows and the setter it moves.
struct Binding {
    // A pointer to a member, not to a value: it is combined with the current loadout's record on
    // each use, so the table holds for every vehicle.
    float MOTA_CustomizationData::*field;
    void (Manager::*setter)(float);
};

const Binding* BindingOf(Class customizationClass) {
    // The class's integer value is the index, so the entries must stay in the order of the
    // enumerators. Value 1, for example, picks the rear cambers' field and setter.
    static const Binding bindings[] = {
        {&MOTA_CustomizationData::cambersFront, &Manager::SetFrontCambers},
        {&MOTA_CustomizationData::cambersRear, &Manager::SetRearCambers},
        {&MOTA_CustomizationData::suspensionSpringForceFront,
         &Manager::SetFrontSuspensionsSpringForce},
        {&MOTA_CustomizationData::suspensionSpringForceRear,
         &Manager::SetRearSuspensionsSpringForce},
        {&MOTA_CustomizationData::suspensionDistanceFront, &Manager::SetFrontSuspensionsDistances},
        {&MOTA_CustomizationData::suspensionDistanceRear, &Manager::SetRearSuspensionsDistances},
        {&MOTA_CustomizationData::suspensionDamperFront, &Manager::SetFrontSuspensionsSpringDamper},
        {&MOTA_CustomizationData::suspensionDamperRear, &Manager::SetRearSuspensionsSpringDamper},
        {&MOTA_CustomizationData::suspensionTargetFront, &Manager::SetFrontSuspensionsTargetPos},
        {&MOTA_CustomizationData::suspensionTargetRear, &Manager::SetRearSuspensionsTargetPos},
    };
    const int index = static_cast<int>(customizationClass);
    // Guards the table against a class number with no entry. The error is logged here, so callers
    // simply return on null.
    if (index < 0 || index >= static_cast<int>(std::size(bindings))) {
        engine::Debug::LogError("MOTA_UI_CustomizationSlider: there is no tuning class " +
                                std::to_string(index) + "; the slider does nothing");
        return nullptr;
    }
    return &bindings[index];
}

}  // namespace

// A slider assigned beforehand wins over the one on this object. If neither exists, the error is
// logged once and the other handlers return early.
void MOTA_UI_CustomizationSlider::Awake() {
    if (!slider) slider = GetComponent<engine::Slider>();
    if (!slider)
        engine::Debug::LogError("MOTA_UI_CustomizationSlider on " + gameObject()->name +
                                " has no Slider; it tunes nothing");
}

void MOTA_UI_CustomizationSlider::OnEnable() {
    MOTA_Customizer* customizer = MOTA_PlayerCustomizer();
    engine::Slider* control = slider.get();
    if (!customizer || !control) return;
    const Binding* binding = BindingOf(customizationClass);
    if (!binding) return;
    MOTA_CustomizationLoadout* loadout = customizer->GetLoadout();
    // Without a saved record there is no value to show, so the slider keeps its position.
    if (!loadout->customizationData) return;
    // Set without notifying, so that opening the panel isn't taken for the player moving the
    // slider.
    control->SetValueWithoutNotify((*loadout->customizationData).*(binding->field));
    ShowValue();
}

// Applies the slider's value as it stands, with no scaling or clamping here; the slider's own
// limits set the range.
void MOTA_UI_CustomizationSlider::OnSlider() {
    MOTA_Customizer* customizer = MOTA_PlayerCustomizer();
    Manager* tuning = customizer ? customizer->CustomizationManager() : nullptr;
    engine::Slider* control = slider.get();
    if (!tuning || !control) return;
    const Binding* binding = BindingOf(customizationClass);
    if (!binding) return;
    (tuning->*(binding->setter))(control->value());
    ShowValue();
}

// Reads the slider without a test, so it may only be called once the caller has found it present,
// as both callers do.
void MOTA_UI_CustomizationSlider::ShowValue() {
    if (engine::TextBase* label = sliderValue.get())
        label->SetText(engine::FormatNumber(slider->value(), "F0"));
}
