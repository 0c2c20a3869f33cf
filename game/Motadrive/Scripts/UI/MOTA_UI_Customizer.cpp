/*
 * Keeps the tabs in step with the active player vehicle by polling it every frame, and switches
 * sub-panels by closing all eight before showing one. The two halves are independent: a panel
 * already open stays open when its tab stops being usable.
 */
#include "Motadrive/Scripts/UI/MOTA_UI_Customizer.h"

#include "engine/ui/Button.h"

#include "Motadrive/Scripts/Customization/MOTA_Customizer.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

void MOTA_UI_Customizer::OpenCustomizationPanel(engine::GameObject* panel) {
    // Closing comes first, so a null panel just closes whatever is open. A panel outside the eight
    // would not be closed by a later call.
    CloseCustomizationPanels();
    if (panel) panel->SetActive(true);
}

void MOTA_UI_Customizer::CloseCustomizationPanels() {
    for (const auto* panel :
         {&paints, &wheels, &customization, &upgrades, &spoilers, &sirens, &decals, &neons})
        if (engine::GameObject* object = panel->get()) object->SetActive(false);
}

void MOTA_UI_Customizer::Update() {
    if (!_sceneManager) _sceneManager = MOTA_SceneManager::Instance();
    MOTA_CarController* vehicle =
        _sceneManager ? _sceneManager->activePlayerVehicle.get() : nullptr;
    // Without a scene manager, a vehicle or a customizer, every flag below is false and all tabs
    // lock.
    MOTA_Customizer* c = vehicle ? vehicle->Customizer() : nullptr;
    const std::pair<const engine::Ref<engine::Button>*, bool> tabs[] = {
        {&paintsButton, c && c->PaintManager()},
        {&wheelsButton, c && c->WheelManager()},
        {&customizationButton, c && c->CustomizationManager()},
        {&upgradesButton, c && c->UpgradeManager()},
        {&spoilersButton, c && c->SpoilerManager()},
        {&sirensButton, c && c->SirenManager()},
        {&decalsButton, c && c->DecalManager()},
        {&neonsButton, c && c->NeonManager()},
    };
    for (const auto& [button, usable] : tabs)
        if (engine::Button* b = button->get()) b->SetInteractable(usable);
}
