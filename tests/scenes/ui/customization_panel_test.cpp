/*
 * Works the customisation panel with a simulated pointer and checks the effect on the bus itself,
 * not only on the widgets. The fixture builds a road and the panel, then spawns a bus and
 * registers it as the player, and the tests reach the sliders and pickers through the tuning page.
 * One test follows tuning from a slider to the bus, into the preferences store and back onto a
 * newly spawned bus. The other follows colours to the lamps and smoke, then checks that deleting
 * the customisation undoes everything.
 */
#include <gtest/gtest.h>

#include "GameScenes.h"
#include "StoreWorldTest.h"
#include "UiTestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/data/Preferences.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "ui/CustomizationPanel.h"

#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/UI/MOTA_ColorPickerBySliders.h"
#include "Motadrive/Scripts/UI/MOTA_UIManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Light.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Particles.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

using namespace engine;

namespace {

/// The customisation panel over the city bus as the player's vehicle, worked by a pointer.
class CustomizationPanelTest : public testing_support::StoreWorldTest {
  protected:
    void SetUp() override {
        StoreWorldTest::SetUp();
        scenes::RegisterGameScenes();
        {
            // Objects made inside the scope wake when it closes, so the road and panel are fully
            // set up first and are awake before the bus is spawned.
            BuildScope scope;
            GameObject* road = GameObject::Create("Road");
            // The box is 1 m thick and centred at -0.5, which puts its top at y = 0, just under
            // the bus spawned at 0.6.
            road->transform()->SetPosition({0.0f, -0.5f, 0.0f});
            road->AddComponent<BoxCollider>()->SetSize({60.0f, 1.0f, 60.0f});
            manager = scenes::ui::BuildCustomizationCanvas();
        }
        SpawnBus();
    }
    // Replaces `bus`, so axles, lamps or colliders fetched from an earlier bus must be fetched
    // again after this call. The bus gets half a second of world time on the road before it is
    // registered as the player, and one more frame lets the panel react to the registration.
    void SpawnBus() {
        GameObject* object = Instantiate("CityBus", {0.0f, 0.6f, 0.0f}, Quaternion::identity());
        ASSERT_NE(object, nullptr);
        bus = object->GetComponent<MOTA_CarController>();
        world.RunFor(0.5f);
        MOTA_SceneManager::Instance()->RegisterPlayer(bus);
        world.Frame();
    }
    /// The panel open at its tuning page, reached by its tab.
    Transform* OpenTuning() {
        GameObject* panel = manager->customization.get();
        panel->SetActive(true);
        world.Frame();
        auto* tab = dynamic_cast<RectTransform*>(panel->transform()->Find("Tuning Tab"));
        // The checks here are EXPECT because ASSERT cannot be used in a function that returns a
        // value; a missing tab or page is reported and the test carries on.
        EXPECT_TRUE(tab && tab->GetComponent<Button>()->interactable());
        pointer.Click(tab);
        Transform* page = panel->transform()->Find("Tuning");
        EXPECT_TRUE(page && page->gameObject()->activeInHierarchy());
        return page;
    }
    /// Drags a slider's handle to a point along its track (0 left end, 1 right end).
    void DragTo(Slider* slider, float along) {
        auto* track = dynamic_cast<RectTransform*>(slider->transform());
        const Rect area = track->worldRect();
        const Vector2 from = testing_support::UiTestDriver::CentreOf(
            dynamic_cast<RectTransform*>(slider->handleRect.get()));
        // The drag starts at the handle's present centre, so it works from any current value. The
        // end point is measured on the track: with a track 200 wide starting at x = 100, `along`
        // 0.25 ends at x = 150.
        pointer.Drag(from, {area.xMin() + area.width * along, area.center().y});
    }
    Slider* SliderOf(Transform* page, const char* name) {
        Transform* found = page->Find(name);
        return found ? found->GetComponent<Slider>() : nullptr;
    }
    MOTA_ColorPickerBySliders* PickerOf(Transform* page, const char* name) {
        Transform* found = page->Find(name);
        return found ? found->GetComponent<MOTA_ColorPickerBySliders>() : nullptr;
    }

    // `world` belongs to a base class and is therefore constructed before this member takes it.
    testing_support::UiTestDriver pointer{world};
    MOTA_UIManager* manager = nullptr;
    MOTA_CarController* bus = nullptr;
};

TEST_F(CustomizationPanelTest, DraggedSlidersTuneTheBusAndTheTuningComesBackWithTheNextBus) {
    Transform* page = OpenTuning();
    Slider* camber = SliderOf(page, "Tuning 0");
    Slider* travel = SliderOf(page, "Tuning 5");
    ASSERT_NE(camber, nullptr);
    ASSERT_NE(travel, nullptr);
    EXPECT_FLOAT_EQ(camber->value(), 0.0f) << "the bus's own camber";
    EXPECT_FLOAT_EQ(travel->value(), 0.3f) << "the bus's own travel";

    DragTo(camber, 1.0f);
    // A quarter of the way gives 0.1 + 0.25 × 0.4 = 0.2 m. This slider acts on the rear axle
    // alone: the front is expected to stay at 0.3 m below, while the camber slider sets both front
    // wheels.
    DragTo(travel, 0.25f);  // 0.1 m .. 0.5 m
    MOTA_Axle* front = bus->FrontAxle();
    MOTA_Axle* rear = bus->RearAxle();
    EXPECT_FLOAT_EQ(front->leftWheelCollider->camber, 6.0f);
    EXPECT_FLOAT_EQ(front->rightWheelCollider->camber, 6.0f);
    EXPECT_NEAR(rear->leftWheelCollider->WheelCollider()->suspensionDistance, 0.2f, 0.01f);
    EXPECT_NEAR(front->leftWheelCollider->WheelCollider()->suspensionDistance, 0.3f, 1e-5f);

    // The old bus is destroyed at once and the store is closed and reopened on the same directory,
    // so the values found on the next bus must have come through the saved preferences.
    Object::DestroyImmediate(bus->gameObject());
    Preferences::Close();
    Preferences::Open(dir.path().string());
    SpawnBus();
    EXPECT_FLOAT_EQ(bus->FrontAxle()->leftWheelCollider->camber, 6.0f);
    EXPECT_NEAR(bus->RearAxle()->rightWheelCollider->WheelCollider()->suspensionDistance, 0.2f,
                0.01f);
    for (const auto& line : log.Lines())  // the bus alone has no HUD to report to
        EXPECT_EQ(line.text.find("loadout"), std::string::npos) << line.text;
}

TEST_F(CustomizationPanelTest, PickedColoursLightTheHeadlampsAndTintTheWheelSmoke) {
    Transform* page = OpenTuning();
    MOTA_ColorPickerBySliders* headlights = PickerOf(page, "Headlights Picker");
    MOTA_ColorPickerBySliders* smoke = PickerOf(page, "Wheel Smoke Picker");
    ASSERT_NE(headlights, nullptr);
    ASSERT_NE(smoke, nullptr);
    DragTo(headlights->blueSlider.get(), 0.0f);
    DragTo(smoke->redSlider.get(), 0.0f);
    world.Frame();

    const std::vector<MOTA_Light*> lamps = bus->Lights()->Headlights();
    ASSERT_FALSE(lamps.empty());
    // Only blue was dragged to zero, so red and green are expected still at full strength.
    for (MOTA_Light* lamp : lamps) EXPECT_EQ(lamp->GetLightColor(), Color(1, 1, 0, 1));
    int effects = 0;
    for (const auto& wheel : bus->Particles()->wheelParticles)
        for (const auto& effect : wheel.allWheelParticles)
            if (effect) {
                // Red is gone but the alpha stays 0.35: tinting must not make the smoke opaque.
                EXPECT_EQ(effect->main().startColor(), Color(0, 1, 1, 0.35f));
                ++effects;
            }
    // Empty effect slots are skipped above, so without this count the loop could pass having
    // checked nothing.
    EXPECT_GT(effects, 0);

    // The panel's delete button puts the bus's own colours and tuning back, and the open page
    // shows them.
    Slider* camber = SliderOf(page, "Tuning 1");
    // The left end of the track is -6 degrees, the mirror of the 6 that the right end gives in the
    // other test.
    DragTo(camber, 0.0f);
    EXPECT_FLOAT_EQ(bus->RearAxle()->leftWheelCollider->camber, -6.0f);
    auto* erase = dynamic_cast<RectTransform*>(manager->customization->transform()->Find("Delete"));
    pointer.Click(erase);
    for (MOTA_Light* lamp : lamps) EXPECT_NE(lamp->GetLightColor(), Color(1, 1, 0, 1));
    EXPECT_FLOAT_EQ(bus->RearAxle()->leftWheelCollider->camber, 0.0f);
    EXPECT_FLOAT_EQ(camber->value(), 0.0f);
    // Deleting must remove the bus's saved entry altogether, not store the default values in its
    // place.
    EXPECT_FALSE(Preferences::HasKey("CityBus"));
}

}  // namespace
