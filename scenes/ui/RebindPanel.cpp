#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/GamepadIconPictures.h"
#include "ui/UiBuild.h"
#include "ui/VehicleCanvas.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_InputActions.h"
#include "Motadrive/Scripts/UI/MOTA_GamepadIcons.h"
#include "Motadrive/Scripts/UI/MOTA_UIManager.h"
#include "Motadrive/Scripts/UI/MOTA_UI_RebindInput.h"
#include "Motadrive/Scripts/UI/MOTA_UI_RebindInputReset.h"

using namespace engine;
using scenes::ui::Place;

namespace scenes {

namespace {

/// Opaque: it opens over the options panel, whose rows would show through.
const Color kPanelBack{0.05f, 0.07f, 0.12f, 1.0f};
const Color kBinding{0.2f, 0.24f, 0.32f, 1.0f};
const Color kButton{0.16f, 0.45f, 0.78f, 1.0f};
const Color kReset{0.45f, 0.3f, 0.2f, 1.0f};
const Color kOverlay{0.0f, 0.0f, 0.0f, 0.8f};

/// The prompt shown while a rebind waits for its key or button.
struct Overlay {
    GameObject* object;
    TextBase* prompt;
};

/// Clear of the HUD's gauges along the top edge of a 720 px screen.
constexpr Vector2 kPanelSize{640.0f, 600.0f};  ///< canvas pixels
constexpr float kPanelDrop = -50.0f;           ///< canvas pixels below the centre
constexpr float kRowStep = 46.0f;              ///< canvas pixels
/// The binding buttons' centres from the row's centre and their widths, canvas pixels.
constexpr float kKeyX = -10.0f, kKeyWidth = 140.0f;
constexpr float kPadX = 140.0f, kPadWidth = 110.0f;

/// The bindings the panel offers, each an action of the shared asset with the index of its
/// keyboard binding (a composite rebinds part by part) and of its pad binding (-1: none).
struct BindingSpec {
    const char* action;
    int key;
    int pad;
};

constexpr BindingSpec kBindings[] = {
    {"Vehicle/Throttle", 0, 2},    {"Vehicle/Brake", 0, 2},
    {"Vehicle/Steering", 0, 6},    {"Vehicle/Handbrake", 0, 1},
    {"Vehicle/StartEngine", 0, 1}, {"Vehicle/LowBeamHeadlights", 0, 1},
    {"Vehicle/GearShiftUp", 0, 1}, {"Vehicle/GearShiftDown", 0, 1},
    {"Camera/ChangeCamera", 0, 1}, {"Camera/LookBack", 0, 1},
};

/// One binding's cell of a row: its button, carrying the widget, the text on it and the pad
/// picture beside the text.
MOTA_UI_RebindInput* BuildBindingCell(const char* name, InputAction* action, int binding,
                                      RectTransform* row, float x, float width,
                                      const Overlay& overlay, VehicleCanvas& built) {
    Button* bind =
        ui::MakeButton(name, row, {{0.5f, 0.5f}, {x, 0.0f}, {width, 40.0f}}, kBinding, "");
    Image* icon = ui::MakeImage("ActionBindingIcon", bind->transform(),
                                {{0.5f, 0.5f}, {}, {40.0f, 40.0f}}, Color::white());
    icon->SetRaycastTarget(false);
    icon->gameObject()->SetActive(false);
    auto* widget = bind->gameObject()->AddComponent<MOTA_UI_RebindInput>();
    widget->m_Action = action;
    widget->m_BindingId = action->bindings()[binding].id.ToString();
    widget->m_BindingText = bind->GetComponentInChildren<TextBase>();
    widget->m_RebindOverlay = overlay.object;
    widget->m_RebindText = overlay.prompt;
    Ref<MOTA_UI_RebindInput> held = widget;
    bind->onClick.AddListener(widget, [held] {
        if (held) held->StartInteractiveRebind();
    });
    built.rebinds.push_back(widget);
    built.rebindButtons.push_back(bind);
    return widget;
}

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
                                {{0.5f, 0.5f}, {0.0f, kPanelDrop}, kPanelSize}, kPanelBack);
    Transform* panel = back->transform();
    ui::MakeText("Title", panel, {{0.5f, 1.0f}, {0.0f, -28.0f}, {500.0f, 40.0f}},
                 "Keys and buttons", 26.0f);

    Image* overlay =
        ui::MakeImage("RebindOverlay", panel, {{0.5f, 0.5f}, {}, kPanelSize}, kOverlay);
    TextBase* prompt = ui::MakeText("Prompt", overlay->transform(),
                                    {{0.5f, 0.5f}, {}, {600.0f, 60.0f}}, "", 24.0f);

    const Overlay shown{overlay->gameObject(), prompt};
    auto* reset = back->gameObject()->AddComponent<MOTA_UI_RebindInputReset>();
    float y = -75.0f;
    for (const BindingSpec& spec : kBindings) {
        InputAction* action = FindAction(spec.action);
        const int count = action ? static_cast<int>(action->bindings().size()) : 0;
        if (spec.key >= count) continue;
        RectTransform* row =
            ui::MakeRect(spec.action, panel, {{0.5f, 1.0f}, {0.0f, y}, {600.0f, 44.0f}});
        TextBase* label =
            ui::MakeText("ActionLabel", row, {{0.0f, 0.5f}, {10.0f, 0.0f}, {200.0f, 40.0f}}, "",
                         20.0f, TextAnchor::MiddleLeft);
        MOTA_UI_RebindInput* key =
            BuildBindingCell("Binding", action, spec.key, row, kKeyX, kKeyWidth, shown, built);
        key->m_ActionLabel = label;
        Button* resetOne = ui::MakeButton(
            "Reset", row, {{1.0f, 0.5f}, {-5.0f, 0.0f}, {80.0f, 40.0f}}, kReset, "Reset");
        std::vector<Ref<MOTA_UI_RebindInput>> cells = {key};
        if (spec.pad >= 0 && spec.pad < count)
            cells.emplace_back(BuildBindingCell("PadBinding", action, spec.pad, row, kPadX,
                                                kPadWidth, shown, built));
        resetOne->onClick.AddListener(row, [cells] {
            for (const auto& cell : cells)
                if (cell) cell->ResetToDefault();
        });
        for (const auto& cell : cells) reset->rebindInputs.push_back(cell);
        y -= kRowStep;
    }
    // The pad column shows each pad control as its picture.
    ui::PaintGamepadIcons(*back->gameObject()->AddComponent<MOTA_GamepadIcons>());
    built.resetAll = reset;
    built.resetAllButton = ui::MakeButton(
        "ResetAll", panel, {{0.5f, 0.0f}, {-100.0f, 12.0f}, {180.0f, 44.0f}}, kReset, "Reset all");
    Ref<MOTA_UI_RebindInputReset> resetHeld = reset;
    built.resetAllButton->onClick.AddListener(reset, [resetHeld] {
        if (resetHeld) resetHeld->OnClick();
    });
    built.rebindBack = ui::MakeButton(
        "Back", panel, {{0.5f, 0.0f}, {100.0f, 12.0f}, {180.0f, 44.0f}}, kButton, "Back");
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
    ui::SortOnItsOwn(back->gameObject(), ui::kVehicleOverlaySortingOrder);
    manager.rebindInputs = back->gameObject();
    back->gameObject()->SetActive(false);
}

}  // namespace scenes
