#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
}

class MOTA_SceneManager;

/// The customisation panel's tab bar: opens one of its eight sub-panels and lets a tab be
/// pressed only while the player vehicle has the manager that tab works with.
class MOTA_UI_Customizer : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> paints, wheels, customization, upgrades, spoilers, sirens,
        decals, neons;
    engine::Ref<engine::Button> paintsButton, wheelsButton, customizationButton, upgradesButton,
        spoilersButton, sirensButton, decalsButton, neonsButton;

    void OpenCustomizationPanel(engine::GameObject* panel);
    void CloseCustomizationPanels();

    void Update() override;

  private:
    engine::Ref<MOTA_SceneManager> _sceneManager;
};
