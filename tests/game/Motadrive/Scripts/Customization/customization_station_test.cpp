/*
 * Hands colliders straight to the station's OnTriggerEnter, without a physics step, and reads the
 * outcome from the customisation panel's active flag or from the log.
 */
#include <gtest/gtest.h>

#include "../CustomizationTestSupport.h"
#include "engine/physics/BoxCollider.h"

#include "Motadrive/Scripts/Customization/MOTA_CustomizationStation.h"
#include "Motadrive/Scripts/UI/MOTA_UIManager.h"

namespace customization_test {
namespace {

class CustomizationStationTest : public CustomizationTest {
  protected:
    MOTA_CustomizationStation* station =
        engine::GameObject::Create("Station")->AddComponent<MOTA_CustomizationStation>();
};

TEST_F(CustomizationStationTest, ACustomisableVehicleOpensTheCustomisationPanel) {
    TestVehicle v = Build();
    auto* ui = engine::GameObject::Create("Canvas")->AddComponent<MOTA_UIManager>();
    engine::GameObject* panel = engine::GameObject::Create("Customization");
    panel->SetActive(false);
    ui->customization = panel;
    // The collider sits on the vehicle's body object, so the station has to find its way from
    // there to the vehicle and its customizer.
    station->OnTriggerEnter(v.body->gameObject()->AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(CustomizationStationTest, WithoutTheVehicleUiItSaysSo) {
    TestVehicle v = Build();
    // This test creates no MOTA_UIManager, so the vehicle is accepted but there is no panel to
    // open.
    station->OnTriggerEnter(v.body->gameObject()->AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(log.Contains("MOTA_UIManager couldn't be found in the scene."));
}

TEST_F(CustomizationStationTest, OtherVisitorsAreIgnoredSilently) {
    TestVehicle plain = Build("Plain", {.customizer = true});
    // A vehicle without a customizer, a plain object and no collider at all must each pass without
    // an error.
    station->OnTriggerEnter(plain.body->gameObject()->AddComponent<engine::BoxCollider>());
    station->OnTriggerEnter(
        engine::GameObject::Create("Crate")->AddComponent<engine::BoxCollider>());
    station->OnTriggerEnter(nullptr);
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
}  // namespace customization_test
