/*
 * Copies a slider's value into a text every frame, after Awake has looked up whichever of the two
 * isn't assigned.
 */
#include "Motadrive/Scripts/UI/MOTA_UISliderTextReader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

void MOTA_UISliderTextReader::Awake() {
    // Starts at this object and climbs towards the root, stopping at the nearest Slider.
    for (Transform* up = transform(); up && !slider; up = up->parent())
        slider = up->GetComponent<Slider>();
    if (!text) text = GetComponentInChildren<TextBase>();
}

void MOTA_UISliderTextReader::Update() {
    if (slider && text) text->SetText(FormatNumber(slider->value(), "F1"));
}
