#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

namespace engine {
class Dropdown;
}

/// The options dropdown of the engine's quality level, one entry per level.
class MOTA_UI_SetQuality : public MOTA_UIComponent {
  public:
    /// Its own object's dropdown when not set.
    engine::Ref<engine::Dropdown> dropdown;

    void SetQualityLevel(engine::Dropdown* changed);

    void OnEnable() override;
};
