/*
 * Resolves the stored action and binding id to a binding index, then shows, resets or
 * interactively replaces that binding. A rebind disables the action, shows a prompt and starts an
 * operation whose callbacks run FinishRebind, which gives the action back; for a composite, each
 * completed part starts the next. Enabled widgets are kept in a static list served by a single
 * input system subscription, so a change of bound controls refreshes the widgets whose action it
 * concerns.
 */
#include "Motadrive/Scripts/UI/MOTA_UI_RebindInput.h"

#include <algorithm>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Guid.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/ui/Text.h"

using namespace engine;

// Both texts depend on the action, while the binding id affects only the binding text, hence the
// single refresh in SetBindingId.
void MOTA_UI_RebindInput::SetActionReference(InputAction* action) {
    m_Action = action;
    UpdateActionLabel();
    UpdateBindingDisplay();
}

void MOTA_UI_RebindInput::SetBindingId(std::string id) {
    m_BindingId = std::move(id);
    UpdateBindingDisplay();
}

void MOTA_UI_RebindInput::SetDisplayStringOptions(InputBinding::DisplayStringOptions options) {
    m_DisplayStringOptions = options;
    UpdateBindingDisplay();
}

void MOTA_UI_RebindInput::SetActionLabel(TextBase* label) {
    m_ActionLabel = label;
    UpdateActionLabel();
}

void MOTA_UI_RebindInput::SetBindingText(TextBase* text) {
    m_BindingText = text;
    UpdateBindingDisplay();
}

bool MOTA_UI_RebindInput::ResolveActionAndBinding(InputAction*& action, int& bindingIndex) {
    bindingIndex = -1;
    action = m_Action.get();
    if (!action || m_BindingId.empty()) return false;
    const std::optional<Guid> id = Guid::Parse(m_BindingId);
    // An id that does not parse leaves the index at -1 and so reports the same error as an unknown
    // one. The action is already set by then, so callers must go by the return value.
    if (id) bindingIndex = action->GetBindingIndex(*id);
    if (bindingIndex < 0) {
        Debug::LogError("Cannot find binding with ID '" + m_BindingId + "' on '" + action->name +
                        "'");
        return false;
    }
    return true;
}

void MOTA_UI_RebindInput::UpdateBindingDisplay() {
    BindingDisplayString shown;
    InputAction* action = nullptr;
    int bindingIndex = -1;
    if (m_Action && ResolveActionAndBinding(action, bindingIndex))
        shown = action->GetBindingDisplayString(bindingIndex, m_DisplayStringOptions);
    if (TextBase* text = m_BindingText.get()) text->SetText(shown.text);
    // Listeners are called even when nothing resolves; they then get the fields of a
    // default-constructed display string.
    m_UpdateBindingUIEvent.Invoke(this, shown.text, shown.deviceLayoutName, shown.controlPath);
}

void MOTA_UI_RebindInput::UpdateActionLabel() {
    if (TextBase* label = m_ActionLabel.get())
        label->SetText(m_Action ? m_Action->name : std::string());
}

void MOTA_UI_RebindInput::ResetToDefault() {
    InputAction* action = nullptr;
    int bindingIndex = -1;
    if (!ResolveActionAndBinding(action, bindingIndex)) return;
    const auto& bindings = action->bindings();
    if (bindings[bindingIndex].isComposite) {
        // Parts follow their composite directly: with the composite at 2 and parts at 3 to 5,
        // entries 3, 4 and 5 are reset and the loop stops at 6, which is no part of it.
        for (int part = bindingIndex + 1;
             part < static_cast<int>(bindings.size()) && bindings[part].isPartOfComposite; ++part)
            action->RemoveBindingOverride(part);
    } else {
        action->RemoveBindingOverride(bindingIndex);
    }
    UpdateBindingDisplay();
}

void MOTA_UI_RebindInput::StartInteractiveRebind() {
    InputAction* action = nullptr;
    int bindingIndex = -1;
    if (!ResolveActionAndBinding(action, bindingIndex)) return;
    const auto& bindings = action->bindings();
    const int first = bindingIndex + 1;
    // The run starts at the first part, not at the composite itself; a composite with no part
    // after it is rebound as a plain binding.
    if (bindings[bindingIndex].isComposite && first < static_cast<int>(bindings.size()) &&
        bindings[first].isPartOfComposite)
        PerformInteractiveRebind(action, first, true);
    else
        PerformInteractiveRebind(action, bindingIndex, false);
}

void MOTA_UI_RebindInput::FinishRebind(InputAction* action) {
    // Only an action this widget disabled is enabled again; one that was already off stays off.
    if (disabledAction_ && action) action->Enable();
    disabledAction_ = false;
    // Listeners receive the operation, so it is disposed only after this call.
    m_RebindStopEvent.Invoke(this, m_RebindOperation.get());
    if (GameObject* overlay = m_RebindOverlay.get()) overlay->SetActive(false);
    UpdateBindingDisplay();
    if (m_RebindOperation) m_RebindOperation->Dispose();
    m_RebindOperation.reset();
}

void MOTA_UI_RebindInput::PerformInteractiveRebind(InputAction* action, int bindingIndex,
                                                   bool allCompositeParts) {
    if (m_RebindOperation) m_RebindOperation->Cancel();
    if (action->enabled()) {
        action->Disable();
        disabledAction_ = true;
    }
    // The callbacks carry their own reference, so FinishRebind gets the action this rebind began
    // with even if m_Action has since been changed.
    Ref<InputAction> held = action;
    m_RebindOperation = action->PerformInteractiveRebinding(bindingIndex);
    m_RebindOperation->OnCancel(
        [this, held](InputActionRebindingOperation&) { FinishRebind(held.get()); });
    m_RebindOperation->OnComplete(
        [this, held, bindingIndex, allCompositeParts](InputActionRebindingOperation&) {
            FinishRebind(held.get());
            InputAction* bound = held.get();
            if (!allCompositeParts || !bound) return;
            // With parts at 1 to 4, completing 1 starts 2, and the run ends after 4, where the
            // list ends or the next entry is no part. A cancel ends the run at once, since
            // OnCancel starts nothing further.
            const int next = bindingIndex + 1;
            if (next < static_cast<int>(bound->bindings().size()) &&
                bound->bindings()[next].isPartOfComposite)
                PerformInteractiveRebind(bound, next, true);
        });

    const InputBinding& binding = action->bindings()[bindingIndex];
    const std::string prefix =
        binding.isPartOfComposite ? "Binding '" + binding.name + "'. " : std::string();
    GameObject* overlay = m_RebindOverlay.get();
    if (overlay) overlay->SetActive(true);
    TextBase* prompt = m_RebindText.get();
    if (!prompt && overlay) prompt = overlay->GetComponentInChildren<TextBase>();
    // For a part named up with expected type Button the prompt reads "Binding 'up'. Waiting for
    // Button input...".
    if (prompt) {
        const std::string& expected = m_RebindOperation->expectedControlType();
        prompt->SetText(expected.empty() ? prefix + "Waiting for input..."
                                         : prefix + "Waiting for " + expected + " input...");
    }
    // Last resort when no overlay, prompt or start listener can show the wait;
    // UpdateBindingDisplay in FinishRebind replaces this text.
    if (!overlay && !prompt && m_RebindStartEvent.Count() == 0 && m_BindingText)
        m_BindingText->SetText("<Waiting...>");
    m_RebindStartEvent.Invoke(this, m_RebindOperation.get());
    // Started last, once the callbacks are in place and the start listeners have been told.
    m_RebindOperation->Start();
}

void MOTA_UI_RebindInput::OnEnable() {
    // Tested before this widget is added, so only the first enabled one subscribes; OnDisable
    // tests after erasing, so the last one unsubscribes.
    if (s_RebindActionUIs.empty())
        InputSystem::onActionChange().Add(&MOTA_UI_RebindInput::OnActionChange);
    s_RebindActionUIs.push_back(this);
    UpdateActionLabel();
    UpdateBindingDisplay();
}

void MOTA_UI_RebindInput::OnDisable() {
    // Leaving mid-rebind must give the action back, or the control stays dead for the run.
    if (m_RebindOperation) {
        m_RebindOperation->Dispose();
        m_RebindOperation.reset();
        if (GameObject* overlay = m_RebindOverlay.get()) overlay->SetActive(false);
    }
    if (disabledAction_ && m_Action) m_Action->Enable();
    disabledAction_ = false;
    std::erase(s_RebindActionUIs, this);
    if (s_RebindActionUIs.empty())
        InputSystem::onActionChange().Remove(&MOTA_UI_RebindInput::OnActionChange);
}

void MOTA_UI_RebindInput::OnActionChange(Object* changed, InputActionChange change) {
    if (change != InputActionChange::BoundControlsChanged) return;
    // A display update may run handlers that enable or disable widgets: walk a copy.
    const std::vector<MOTA_UI_RebindInput*> widgets = s_RebindActionUIs;
    for (MOTA_UI_RebindInput* widget : widgets) {
        InputAction* action = widget->m_Action.get();
        if (!action) continue;
        InputActionMap* map = action->actionMap();
        // The change may be reported for the action, its map or the whole asset, so all three
        // levels are compared.
        if (action == changed || map == changed || (map && map->asset() == changed))
            widget->UpdateBindingDisplay();
    }
}
