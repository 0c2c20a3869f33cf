#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionRebindingOperation.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

/// One binding of the options panel: shows the action's name and the binding's display
/// string, rebinds it with the next key or button pressed (Escape cancels) and resets it.
class MOTA_UI_RebindInput : public MOTA_UIComponent {
  public:
    using UpdateBindingUIEvent = engine::Event<MOTA_UI_RebindInput*, const std::string&,
                                               const std::string&, const std::string&>;
    using InteractiveRebindEvent =
        engine::Event<MOTA_UI_RebindInput*, engine::InputActionRebindingOperation*>;

    engine::Ref<engine::InputAction> m_Action;
    /// The binding's identifier, a GUID in text form.
    std::string m_BindingId;
    engine::InputBinding::DisplayStringOptions m_DisplayStringOptions =
        engine::InputBinding::DisplayStringOptions::None;
    engine::Ref<engine::TextBase> m_ActionLabel;
    engine::Ref<engine::TextBase> m_BindingText;
    engine::Ref<engine::GameObject> m_RebindOverlay;
    engine::Ref<engine::TextBase> m_RebindText;
    /// Widget, display string, device layout name, control path.
    UpdateBindingUIEvent m_UpdateBindingUIEvent;
    InteractiveRebindEvent m_RebindStartEvent;
    InteractiveRebindEvent m_RebindStopEvent;
    std::shared_ptr<engine::InputActionRebindingOperation> m_RebindOperation;

    /// The enabled widgets.
    static inline std::vector<MOTA_UI_RebindInput*> s_RebindActionUIs;

    engine::InputAction* actionReference() const { return m_Action.get(); }
    void SetActionReference(engine::InputAction* action);
    const std::string& bindingId() const { return m_BindingId; }
    void SetBindingId(std::string id);
    engine::InputBinding::DisplayStringOptions displayStringOptions() const {
        return m_DisplayStringOptions;
    }
    void SetDisplayStringOptions(engine::InputBinding::DisplayStringOptions options);
    engine::TextBase* actionLabel() const { return m_ActionLabel.get(); }
    void SetActionLabel(engine::TextBase* label);
    engine::TextBase* bindingText() const { return m_BindingText.get(); }
    void SetBindingText(engine::TextBase* text);
    engine::TextBase* rebindPrompt() const { return m_RebindText.get(); }
    void SetRebindPrompt(engine::TextBase* text) { m_RebindText = text; }
    engine::GameObject* rebindOverlay() const { return m_RebindOverlay.get(); }
    void SetRebindOverlay(engine::GameObject* overlay) { m_RebindOverlay = overlay; }
    UpdateBindingUIEvent& updateBindingUIEvent() { return m_UpdateBindingUIEvent; }
    InteractiveRebindEvent& startRebindEvent() { return m_RebindStartEvent; }
    InteractiveRebindEvent& stopRebindEvent() { return m_RebindStopEvent; }
    engine::InputActionRebindingOperation* ongoingRebind() const { return m_RebindOperation.get(); }

    /// False without an action, without a binding id, or when no binding has that id (an
    /// error line).
    bool ResolveActionAndBinding(engine::InputAction*& action, int& bindingIndex);
    void UpdateBindingDisplay();
    /// A composite's parts lose their overrides (its own entry keeps its); any other binding
    /// loses its own.
    void ResetToDefault();
    void StartInteractiveRebind();
    void UpdateActionLabel();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void PerformInteractiveRebind(engine::InputAction* action, int bindingIndex,
                                  bool allCompositeParts);
    /// The rebind has ended: the action works again, the overlay goes, the text is fresh.
    void FinishRebind(engine::InputAction* action);
    static void OnActionChange(engine::Object* changed, engine::InputActionChange change);

    /// Set while this widget holds the action disabled for a rebind.
    bool disabledAction_ = false;
};
