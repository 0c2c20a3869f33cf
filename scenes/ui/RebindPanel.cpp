#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiBuild.h"
#include "ui/VehicleCanvas.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_InputActions.h"
#include "Motadrive/Scripts/UI/MOTA_UIManager.h"
#include "Motadrive/Scripts/UI/MOTA_UI_RebindInput.h"
#include "Motadrive/Scripts/UI/MOTA_UI_RebindInputReset.h"

using namespace engine;
using scenes::ui::Place;

namespace scenes {

namespace {

const Color kPanelBack{0.05f, 0.07f, 0.12f, 0.96f};
const Color kBinding{0.2f, 0.24f, 0.32f, 1.0f};
const Color kButton{0.16f, 0.45f, 0.78f, 1.0f};
const Color kReset{0.45f, 0.3f, 0.2f, 1.0f};
const Color kOverlay{0.0f, 0.0f, 0.0f, 0.8f};

/// The bindings the panel offers, each an action of the shared asset and the index of one of
/// its bindings (the keyboard one; a composite rebinds part by part).
struct BindingSpec {
    const char* action;
    int binding;
};

constexpr BindingSpec kBindings[] = {
    {"Vehicle/Throttle", 0},    {"Vehicle/Brake", 0},         {"Vehicle/Steering", 0},
    {"Vehicle/Handbrake", 0},   {"Vehicle/StartEngine", 0},   {"Vehicle/LowBeamHeadlights", 0},
    {"Vehicle/GearShiftUp", 0}, {"Vehicle/GearShiftDown", 0}, {"Camera/ChangeCamera", 0},
    {"Camera/LookBack", 0},
};

InputAction* FindAction(const char* path) {
    MOTA_InputActions* actions = MOTA_InputActions::Instance();
    InputAction* action =
        actions && actions->inputActions ? actions->inputActions->FindAction(path) : nullptr;
    if (!action) Debug::LogError(std::string("Rebind panel: no action ") + path);
    return action;
}

}  // namespace

void BuildRebindPanel(GameObject* canvas, MOTA_UIManager& manager, VehicleCanvas& built) {
    Image* back = ui::MakeImage("RebindInputs", canvas->transform(),
                                {{0.5f, 0.5f}, {}, {640.0f, 660.0f}}, kPanelBack);
    Transform* panel = back->transform();
    ui::MakeText("Title", panel, {{0.5f, 1.0f}, {0.0f, -28.0f}, {500.0f, 40.0f}},
                 "Keys and buttons", 26.0f);

    Image* overlay =
        ui::MakeImage("RebindOverlay", panel, {{0.5f, 0.5f}, {}, {640.0f, 660.0f}}, kOverlay);
    TextBase* prompt = ui::MakeText("Prompt", overlay->transform(),
                                    {{0.5f, 0.5f}, {}, {600.0f, 60.0f}}, "", 24.0f);

    auto* reset = back->gameObject()->AddComponent<MOTA_UI_RebindInputReset>();
    float y = -75.0f;
    for (const BindingSpec& spec : kBindings) {
        InputAction* action = FindAction(spec.action);
        if (!action || spec.binding >= static_cast<int>(action->bindings().size())) continue;
        RectTransform* row =
            ui::MakeRect(spec.action, panel, {{0.5f, 1.0f}, {0.0f, y}, {600.0f, 44.0f}});
        TextBase* label =
            ui::MakeText("ActionLabel", row, {{0.0f, 0.5f}, {110.0f, 0.0f}, {220.0f, 40.0f}}, "",
                         20.0f, TextAnchor::MiddleLeft);
        Button* bind = ui::MakeButton("Binding", row,
                                      {{0.5f, 0.5f}, {60.0f, 0.0f}, {220.0f, 40.0f}}, kBinding, "");
        Button* resetOne = ui::MakeButton(
            "Reset", row, {{1.0f, 0.5f}, {-60.0f, 0.0f}, {100.0f, 40.0f}}, kReset, "Reset");
        auto* widget = row->gameObject()->AddComponent<MOTA_UI_RebindInput>();
        widget->m_Action = action;
        widget->m_BindingId = action->bindings()[spec.binding].id.ToString();
        widget->m_ActionLabel = label;
        widget->m_BindingText = bind->GetComponentInChildren<TextBase>();
        widget->m_RebindOverlay = overlay->gameObject();
        widget->m_RebindText = prompt;
        Ref<MOTA_UI_RebindInput> held = widget;
        bind->onClick.AddListener(widget, [held] {
            if (held) held->StartInteractiveRebind();
        });
        resetOne->onClick.AddListener(widget, [held] {
            if (held) held->ResetToDefault();
        });
        reset->rebindInputs.emplace_back(widget);
        built.rebinds.push_back(widget);
        built.rebindButtons.push_back(bind);
        y -= 50.0f;
    }
    built.resetAll = reset;
    built.resetAllButton = ui::MakeButton(
        "ResetAll", panel, {{0.5f, 0.0f}, {-100.0f, 36.0f}, {180.0f, 44.0f}}, kReset, "Reset all");
    Ref<MOTA_UI_RebindInputReset> resetHeld = reset;
    built.resetAllButton->onClick.AddListener(reset, [resetHeld] {
        if (resetHeld) resetHeld->OnClick();
    });
    built.rebindBack = ui::MakeButton(
        "Back", panel, {{0.5f, 0.0f}, {100.0f, 36.0f}, {180.0f, 44.0f}}, kButton, "Back");
    Ref<GameObject> panelObject = back->gameObject();
    built.rebindBack->onClick.AddListener(back, [panelObject] {
        if (panelObject) panelObject->SetActive(false);
    });
    built.rebindInputsButton->onClick.AddListener(back, [panelObject] {
        if (panelObject) panelObject->SetActive(true);
    });
    // Above the rows, so it takes the clicks while a rebind waits.
    overlay->transform()->SetAsLastSibling();
    overlay->gameObject()->SetActive(false);
    manager.rebindInputs = back->gameObject();
    back->gameObject()->SetActive(false);
}

}  // namespace scenes
