/*
 * Turns three slider positions into one opaque colour and sends it on when it differs from the
 * last one sent. OnEnable puts the sliders at `color`; Update then polls them and passes a change
 * through the player's customizer to the tuning manager.
 */
#include "Motadrive/Scripts/UI/MOTA_ColorPickerBySliders.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

#include "Motadrive/Scripts/Customization/MOTA_Customizer.h"
#include "Motadrive/Scripts/UI/MOTA_UI_CustomizationButtons.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_CustomizationManager.h"

namespace {

// Equals a distance of 1e-5: moving one slider by 0.001 gives 1e-6 and counts as new.
constexpr float kSameColor = 1e-10f;  ///< squared distance below which two colours are one

float SquaredDistance(engine::Color a, engine::Color b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

}  // namespace

void MOTA_ColorPickerBySliders::OnEnable() {
    oldColor = color;
    if (!HasSliders()) {
        engine::Debug::LogError("MOTA_ColorPickerBySliders on " + gameObject()->name +
                                " lacks a colour slider; it picks nothing");
        return;
    }
    redSlider->SetValue(color.r);
    greenSlider->SetValue(color.g);
    blueSlider->SetValue(color.b);
}

void MOTA_ColorPickerBySliders::Update() {
    if (!HasSliders()) return;
    color = {redSlider->value(), greenSlider->value(), blueSlider->value(), 1.0f};
    if (SquaredDistance(color, oldColor) < kSameColor || !isActiveAndEnabled()) return;
    MOTA_Customizer* customizer = MOTA_PlayerCustomizer();
    if (!customizer) return;
    MOTA_VehicleUpgrade_CustomizationManager* tuning = customizer->CustomizationManager();
    if (!tuning) return;
    switch (colorType) {
        case ColorType::WheelSmoke:
            tuning->SetSmokeColor(color);
            break;
        case ColorType::Headlights:
            tuning->SetHeadlightsColor(color);
            break;
    }
    // Reached only after a send; the early returns leave oldColor alone, so the difference
    // persists and the next Update tries again.
    oldColor = color;
}
