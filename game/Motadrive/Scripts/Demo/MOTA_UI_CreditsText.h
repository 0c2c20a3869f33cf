#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

namespace engine {
class TextBase;
}

/// Writes the demo's credits into `text` whenever it is enabled.
class MOTA_UI_CreditsText : public MOTA_UIComponent {
  public:
    static constexpr const char* credits =
        "City Bus Demo\nVehicle physics, AI driver, recorder and trailer\nMade with our own engine";

    engine::Ref<engine::TextBase> text;

    void OnEnable() override;
};
