#pragma once
#include <vector>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

class MOTA_UI_RebindInput;

/// The button that puts every listed binding back to its default.
class MOTA_UI_RebindInputReset : public MOTA_UIComponent {
  public:
    std::vector<engine::Ref<MOTA_UI_RebindInput>> rebindInputs;

    /// Bound to the button: every listed widget, in order, resets.
    void OnClick();
};
