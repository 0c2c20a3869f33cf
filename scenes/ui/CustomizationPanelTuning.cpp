/*
 * Lays out one page as a fixed grid around the page's centre and wires its controls to the
 * components that act on them. BuildTuningPage walks a table of rows and gives each row a front
 * and a rear slider through TuningSlider, then adds two colour pickers on the right. Both kinds
 * rest on MakeSlider, which builds the bare control, while its callers attach or fill in the
 * component that uses it. Nothing is returned, so the links between the objects have to be
 * complete when the call ends.
 */
#include "ui/CustomizationPanelTuning.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include "ui/UiBuild.h"

#include "Motadrive/Scripts/UI/MOTA_ColorPickerBySliders.h"
#include "Motadrive/Scripts/UI/MOTA_UISliderTextReader.h"
#include "Motadrive/Scripts/UI/MOTA_UI_CustomizationSlider.h"

using namespace engine;

namespace scenes::ui {

namespace {

using Class = MOTA_UI_CustomizationSlider::CustomizationClass;

constexpr float kRowTop = 110.0f;  ///< canvas pixels above the page's centre
constexpr float kRowStep = 50.0f;  ///< canvas pixels between rows
constexpr Vector2 kSliderSize{120.0f, 22.0f};
constexpr Vector2 kLabelSize{70.0f, 30.0f};
constexpr float kFrontX = -175.0f;  ///< slider centres
constexpr float kRearX = 30.0f;
// With sliders 168 wide the picker column runs from 194 to 362, clear of the rear value labels,
// which end at 164.
constexpr float kPickerX = 278.0f;
constexpr Vector2 kPickerSliderSize{168.0f, 20.0f};
const Color kTrackColor{0.18f, 0.2f, 0.26f, 1.0f};
const Color kFillColor{0.35f, 0.6f, 0.9f, 1.0f};
const Color kHandleColor{0.92f, 0.92f, 0.95f, 1.0f};

/// A horizontal slider: its track, a fill from the left and a handle at the value.
Slider* MakeSlider(const std::string& name, Transform* parent, Place place, float min, float max,
                   Color fill) {
    Image* track = MakeImage(name, parent, place, kTrackColor);
    RectTransform* fillRect = MakeStretched("Fill", track->transform());
    fillRect->gameObject()->AddComponent<Image>()->SetColor(fill);
    RectTransform* handle = MakeStretched("Handle", track->transform());
    handle->SetSizeDelta({12.0f, 6.0f});
    handle->gameObject()->AddComponent<Image>()->SetColor(kHandleColor);
    // The Slider sits on the track's own object, so a caller can put its component beside it
    // through slider->gameObject().
    auto* slider = track->gameObject()->AddComponent<Slider>();
    slider->targetGraphic = track;
    slider->fillRect = fillRect;
    slider->handleRect = handle;
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    return slider;
}

/// A slider bound to one tuned value. Whole-number values get the widget's own label, the
/// fine ones (metres, the rest point) a label with one decimal.
void TuningSlider(Transform* page, Class customizationClass, float x, float y, float min, float max,
                  bool fine) {
    // The enum's number keeps the names distinct, as no two cells of the row table share a class.
    const std::string name = "Tuning " + std::to_string(static_cast<int>(customizationClass));
    Slider* slider =
        MakeSlider(name, page, {{0.5f, 0.5f}, {x, y}, kSliderSize}, min, max, kFillColor);
    auto* widget = slider->gameObject()->AddComponent<MOTA_UI_CustomizationSlider>();
    widget->customizationClass = customizationClass;
    widget->slider = slider;
    // The label starts 4 pixels right of the slider. In the front column its centre is -175 + 60 +
    // 35 + 4 = -76, so it covers -111 to -41 and stays clear of the rear slider, which begins at
    // -30.
    const Place labelPlace{
        {0.5f, 0.5f}, {x + kSliderSize.x * 0.5f + kLabelSize.x * 0.5f + 4.0f, y}, kLabelSize};
    TextBase* label = MakeText(name + " Value", page, labelPlace, "", 16.0f);
    // Just one component is given the label: for fine values the widget's sliderValue is left
    // alone and the reader gets the text instead.
    if (fine) {
        auto* reader = label->gameObject()->AddComponent<MOTA_UISliderTextReader>();
        reader->slider = slider;
        reader->text = label;
    } else {
        widget->sliderValue = label;
    }
    // The float is dropped because the widget already holds the slider. The raw capture fits,
    // since widget and slider sit on the same object.
    slider->onValueChanged.AddListener(widget, [widget](float) { widget->OnSlider(); });
}

/// A caption and a red, a green and a blue slider, from `top` down.
void ColorPicker(Transform* page, MOTA_ColorPickerBySliders::ColorType type, const char* caption,
                 float top) {
    MakeText(std::string(caption) + " Caption", page,
             {{0.5f, 0.5f}, {kPickerX, top}, {220.0f, 28.0f}}, caption, 18.0f);
    RectTransform* holder = MakeRect(std::string(caption) + " Picker", page,
                                     {{0.5f, 0.5f}, {kPickerX, top}, {220.0f, 28.0f}});
    auto* picker = holder->gameObject()->AddComponent<MOTA_ColorPickerBySliders>();
    picker->colorType = type;
    picker->color = picker->oldColor = Color::white();
    // The slots are pointers so that the loop can write each new slider straight into the picker.
    // All three sliders get the same name, so the slots are what tells them apart.
    const std::pair<Ref<Slider>*, Color> channels[] = {
        {&picker->redSlider, Color(0.9f, 0.2f, 0.2f, 1.0f)},
        {&picker->greenSlider, Color(0.2f, 0.8f, 0.3f, 1.0f)},
        {&picker->blueSlider, Color(0.25f, 0.4f, 0.95f, 1.0f)}};
    float y = top - 30.0f;
    for (const auto& [slot, fill] : channels) {
        *slot = MakeSlider(std::string(caption) + " Channel", page,
                           {{0.5f, 0.5f}, {kPickerX, y}, kPickerSliderSize}, 0.0f, 1.0f, fill);
        y -= 26.0f;
    }
}

}  // namespace

void BuildTuningPage(Transform* page) {
    MakeText("Front Caption", page,
             {{0.5f, 0.5f}, {kFrontX + 35.0f, kRowTop + 35.0f}, {190.0f, 28.0f}}, "Front", 18.0f);
    MakeText("Rear Caption", page,
             {{0.5f, 0.5f}, {kRearX + 35.0f, kRowTop + 35.0f}, {190.0f, 28.0f}}, "Rear", 18.0f);
    struct Row {
        const char* caption;
        Class front, rear;
        float min, max;
        bool fine;
    };
    // Ranges around the city bus's own set-up: 400-625 kN/m springs, 40 kN·s/m dampers, 0.3 m
    // of travel resting at 0.3, no camber.
    const Row rows[] = {
        {"Camber (deg)", Class::Cambers_Front, Class::Cambers_Rear, -6.0f, 6.0f, false},
        {"Spring (N/m)", Class::SuspensionSprings_Front, Class::SuspensionSprings_Rear, 200000.0f,
         900000.0f, false},
        {"Damper (N*s/m)", Class::SuspensionDampers_Front, Class::SuspensionDampers_Rear, 10000.0f,
         80000.0f, false},
        {"Travel (m)", Class::SuspensionDistances_Front, Class::SuspensionDistances_Rear, 0.1f,
         0.5f, true},
        {"Rest point", Class::SuspensionTargets_Front, Class::SuspensionTargets_Rear, 0.0f, 1.0f,
         true},
    };
    // Five rows 50 apart put the centres at 110, 60, 10, -40 and -90.
    float y = kRowTop;
    for (const Row& row : rows) {
        MakeText(std::string(row.caption) + " Caption", page,
                 {{0.5f, 0.5f}, {-310.0f, y}, {130.0f, 30.0f}}, row.caption, 16.0f,
                 TextAnchor::MiddleLeft);
        TuningSlider(page, row.front, kFrontX, y, row.min, row.max, row.fine);
        TuningSlider(page, row.rear, kRearX, y, row.min, row.max, row.fine);
        y -= kRowStep;
    }
    // The two pickers start at 145 and 25. The first one's sliders sit at 115, 89 and 63, which
    // leaves room for the second caption.
    ColorPicker(page, MOTA_ColorPickerBySliders::ColorType::Headlights, "Headlights",
                kRowTop + 35.0f);
    ColorPicker(page, MOTA_ColorPickerBySliders::ColorType::WheelSmoke, "Wheel Smoke",
                kRowTop - 85.0f);
}

}  // namespace scenes::ui
