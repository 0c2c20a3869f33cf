#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

namespace engine {
class Dropdown;
}

/// The options dropdown that pauses (entry 1) or resumes (any other entry) all audio.
class MOTA_UI_SetAudio : public MOTA_UIComponent {
  public:
    /// Its own object's dropdown when not set.
    engine::Ref<engine::Dropdown> dropdown;

    void SetAudio(engine::Dropdown* changed);

    void OnEnable() override;
};
