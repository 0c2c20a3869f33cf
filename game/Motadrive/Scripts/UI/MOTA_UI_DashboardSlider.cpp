/*
 * Polls the slider once per frame, truncates its value to a whole number and, when that number
 * differs from the previous frame's, sends the matching gear to the input manager. Awake must run
 * first, since it finds the slider and sets the starting position.
 */
#include "Motadrive/Scripts/UI/MOTA_UI_DashboardSlider.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Slider.h"

#include "Motadrive/Scripts/Enum/MOTA_SemiAutomaticDNRPGear.h"
#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"

using namespace engine;

void MOTA_UI_DashboardSlider::Awake() {
    if (!slider) slider = GetComponent<Slider>();
    if (!slider) {
        Debug::LogError("MOTA_UI_DashboardSlider on " + gameObject()->name +
                        " has no Slider; the gear selector does nothing");
        return;
    }
    // Both start equal, so the initial position sends no gear; only a later move does.
    sliderValue = sliderValueOld = TruncatedValue();
}

int MOTA_UI_DashboardSlider::TruncatedValue() const {
    const float value = slider ? slider->value() : 0.0f;
    // Rounds toward zero: 2.9 gives 2 and -0.5 gives 0.
    return value < 0.0f ? Mathf::CeilToInt(value) : Mathf::FloorToInt(value);
}

void MOTA_UI_DashboardSlider::Update() {
    if (!slider) return;
    sliderValue = TruncatedValue();
    if (sliderValue != sliderValueOld) OnValueChanged();
    sliderValueOld = sliderValue;
}

void MOTA_UI_DashboardSlider::OnValueChanged() {
    using Gear = MOTA_SemiAutomaticDNRPGear;
    switch (sliderValue) {
        case 0:
            MOTA_InputManager::AutomaticGear(Gear::D);
            break;
        case 1:
            MOTA_InputManager::AutomaticGear(Gear::N);
            break;
        case 2:
            MOTA_InputManager::AutomaticGear(Gear::R);
            break;
        case 3:
            MOTA_InputManager::AutomaticGear(Gear::P);
            break;
        default:
            break;
    }
}
