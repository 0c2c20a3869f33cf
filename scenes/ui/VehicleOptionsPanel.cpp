/*
 * Builds the vehicle canvas's options panel: a table of dropdown specs becomes a column of
 * labelled rows, and two buttons go along the bottom edge. BuildVehicleOptionsPanel walks the
 * table, MakeDropdown creates and fills one row, and the spec's wire function then attaches the
 * component that applies a choice. The finished pointers go to VehicleCanvas, for the dropdowns
 * and the rebind button, and to MOTA_UIManager, for the panel and that same button. The panel ends
 * up inactive, so it stays hidden until something switches it on.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiBuild.h"
#include "ui/VehicleCanvas.h"

#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/UI/MOTA_UIManager.h"
#include "Motadrive/Scripts/UI/MOTA_UI_SetAudio.h"
#include "Motadrive/Scripts/UI/MOTA_UI_SetBehaviorType.h"
#include "Motadrive/Scripts/UI/MOTA_UI_SetGearbox.h"
#include "Motadrive/Scripts/UI/MOTA_UI_SetMobileController.h"
#include "Motadrive/Scripts/UI/MOTA_UI_SetQuality.h"

using namespace engine;
using scenes::ui::Place;

namespace scenes {

namespace {

const Color kPanelBack{0.05f, 0.07f, 0.12f, 0.92f};
const Color kField{0.2f, 0.24f, 0.32f, 1.0f};
const Color kButton{0.16f, 0.45f, 0.78f, 1.0f};

// The names keep the order of behaviorTypes, because the dropdown hands only an index to
// SetBehaviorType. Without a settings instance the list is empty and the row is still built, with
// no entries.
std::vector<std::string> BehaviorNames() {
    std::vector<std::string> names;
    if (MOTA_Settings* settings = MOTA_Settings::Instance())
        for (const auto& preset : settings->behaviorTypes) names.push_back(preset.behaviorName);
    return names;
}

/// Wires a dropdown to its widget: adds the widget to the dropdown's object and binds the
/// change notification to the widget's change method.
using Wire = std::function<void(Dropdown*)>;

struct DropdownSpec {
    const char* name;
    const char* label;
    // A function rather than a list, so the names are read each time a panel is built and not
    // frozen when the static table is first created.
    std::function<std::vector<std::string>()> entries;
    Wire wire;
    // Names a field, not an object, so one static table can serve whichever VehicleCanvas is
    // passed to the builder.
    Dropdown* VehicleCanvas::*slot;
};

template <class Widget>
Widget* AddWidget(Dropdown* dropdown) {
    return dropdown->gameObject()->AddComponent<Widget>();
}

// Created on the first call and kept for the program's life. The order of the entries is the order
// of the rows from top to bottom.
const std::vector<DropdownSpec>& Dropdowns() {
    static const std::vector<DropdownSpec> dropdowns = {
        {"Audio", "Audio",
         [] {
             return std::vector<std::string>{"Playing", "Paused"};
         },
         [](Dropdown* d) {
             Ref<MOTA_UI_SetAudio> w = AddWidget<MOTA_UI_SetAudio>(d);
             // The widget takes the dropdown itself, so the new index is ignored here. The Ref is
             // tested at each change, so an empty one makes the change a no-op.
             d->onValueChanged.AddListener(w.get(), [w, d](int) {
                 if (w) w->SetAudio(d);
             });
         },
         &VehicleCanvas::audio},
        {"Behavior", "Behaviour", BehaviorNames,
         [](Dropdown* d) {
             Ref<MOTA_UI_SetBehaviorType> w = AddWidget<MOTA_UI_SetBehaviorType>(d);
             d->onValueChanged.AddListener(w.get(), [w](int index) {
                 if (w) w->SetBehaviorType(index);
             });
         },
         &VehicleCanvas::behavior},
        {"Gearbox", "Transmission",
         [] {
             // The position in this list is the value GetGearbox receives, so "Manual" arrives as
             // 2. Reordering the strings changes what each label selects.
             return std::vector<std::string>{"Automatic", "Automatic D-N-R-P", "Manual"};
         },
         [](Dropdown* d) {
             Ref<MOTA_UI_SetGearbox> w = AddWidget<MOTA_UI_SetGearbox>(d);
             d->onValueChanged.AddListener(w.get(), [w](int index) {
                 if (w) w->GetGearbox(index);
             });
         },
         &VehicleCanvas::gearbox},
        {"MobileController", "Controls",
         [] {
             // SetMobileController gets the position here, from 0 for "Touch screen" to 3 for
             // "Joystick".
             return std::vector<std::string>{"Touch screen", "Tilt", "Steering wheel", "Joystick"};
         },
         [](Dropdown* d) {
             Ref<MOTA_UI_SetMobileController> w = AddWidget<MOTA_UI_SetMobileController>(d);
             d->onValueChanged.AddListener(w.get(), [w](int index) {
                 if (w) w->SetMobileController(index);
             });
         },
         &VehicleCanvas::mobileController},
        {"Quality", "Quality", [] { return QualitySettings::names(); },
         [](Dropdown* d) {
             Ref<MOTA_UI_SetQuality> w = AddWidget<MOTA_UI_SetQuality>(d);
             d->onValueChanged.AddListener(w.get(), [w, d](int) {
                 if (w) w->SetQualityLevel(d);
             });
         },
         &VehicleCanvas::quality},
    };
    return dropdowns;
}

// Here y is an offset from the panel's top edge, so it is negative and falls from row to row.
Dropdown* MakeDropdown(const DropdownSpec& spec, Transform* panel, float y) {
    ui::MakeText(std::string(spec.name) + "Label", panel,
                 {{0.5f, 1.0f}, {-120.0f, y}, {200.0f, 40.0f}}, spec.label, 22.0f,
                 TextAnchor::MiddleLeft);
    Image* field =
        ui::MakeImage(spec.name, panel, {{0.5f, 1.0f}, {100.0f, y}, {240.0f, 40.0f}}, kField);
    auto* dropdown = field->gameObject()->AddComponent<Dropdown>();
    dropdown->captionText =
        ui::MakeText("Caption", field->transform(), {{0.5f, 0.5f}, {}, {230.0f, 40.0f}}, "", 20.0f);
    dropdown->AddOptions(spec.entries());
    // Needs both captionText and the options set above, since it writes the current entry into the
    // caption.
    dropdown->RefreshShownValue();
    // Wired last, so nothing done while filling the list can reach the widget's listener.
    spec.wire(dropdown);
    return dropdown;
}

}  // namespace

void BuildVehicleOptionsPanel(GameObject* canvas, MOTA_UIManager& manager, VehicleCanvas& built) {
    // Between the level's objective along the top and the dashboard along the bottom.
    Image* back = ui::MakeImage("Options", canvas->transform(),
                                {{0.5f, 0.5f}, {0.0f, -14.0f}, {560.0f, 420.0f}}, kPanelBack);
    Transform* panel = back->transform();
    ui::MakeText("Title", panel, {{0.5f, 1.0f}, {0.0f, -30.0f}, {400.0f, 40.0f}}, "Options", 28.0f);
    // Five rows, 50 apart, land at -80, -130, -180, -230 and -280. On a panel 420 high that leaves
    // the bottom free for the buttons, which sit 30 above its lower edge.
    float y = -80.0f;
    for (const DropdownSpec& spec : Dropdowns()) {
        built.*spec.slot = MakeDropdown(spec, panel, y);
        y -= 50.0f;
    }
    built.rebindInputsButton =
        ui::MakeButton("RebindInputs", panel, {{0.5f, 0.0f}, {-70.0f, 30.0f}, {240.0f, 46.0f}},
                       kButton, "Keys and buttons");
    // The options command shows and hides the panel, as the options button does.
    ui::MakeButton("Close", panel, {{0.5f, 0.0f}, {150.0f, 30.0f}, {140.0f, 46.0f}}, kButton,
                   "Close")
        ->onClick.AddListener([] { MOTA_InputManager::Options(); });
    manager.rebindInputsButton = built.rebindInputsButton;
    ui::SortOnItsOwn(back->gameObject(), ui::kVehicleOverlaySortingOrder);
    manager.settings = back->gameObject();
    // Hidden only after the rows and their components are in place; manager.settings keeps the
    // handle needed to show it again.
    back->gameObject()->SetActive(false);
}

}  // namespace scenes
