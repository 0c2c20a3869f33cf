#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

/// An on/off switch; a click flips it. onValueChanged runs with the new state whenever it
/// changes, by click or by code, and not when it is set to the state it has.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Event<bool> onValueChanged;
    /// Shown while on (the checkmark).
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnEnable() override;
    void OnPointerClick(PointerEventData& eventData) override;

  private:
    void Apply(bool on, bool notify);
    bool isOn_ = true;
};

}  // namespace engine
