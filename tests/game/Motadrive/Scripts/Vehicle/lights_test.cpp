/*
 * Checks which lamps shine for which switches, and how a lamp fades, breaks and mends. The lights
 * part holds the shared switches and the indicator timer, and each lamp works out its own target
 * intensity from them. Most tests set switches or hub inputs and either ask a lamp for its target
 * or run a frame and read the light source. The lamps register with the lights part when they
 * start, which also tells it whether a tail lamp exists.
 */
#include <gtest/gtest.h>

#include "../VehicleTestSupport.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

#include "Motadrive/Scripts/Vehicle/MOTA_Light.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"

using namespace engine;
using vehicle_test::AddPart;
using vehicle_test::VehicleTest;
using Type = MOTA_Light::LightType;

namespace {

/// A vehicle with its lights part and one lamp of each type, started.
class LightsTest : public VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        hub = MakeVehicle();
        {
            BuildScope authoring;  // the lamps' types are in place before they register
            lights = AddPart<MOTA_Lights>(hub->transform(), "Lights");
            // Walking the enum by number relies on its values being contiguous from 0 with the
            // right indicator last. It also puts each lamp at the index of its type, which Lamp()
            // depends on.
            for (int t = 0; t <= static_cast<int>(Type::IndicatorRightLight); ++t)
                lamps.push_back(AddLamp(static_cast<Type>(t)));
        }
        world.Frame();
    }
    MOTA_Light* AddLamp(Type type) {
        GameObject* object = Primitives::Create(PrimitiveType::Cube, "Lamp");
        object->transform()->SetParent(lights->transform(), false);
        object->AddComponent<Light>();
        auto* lamp = object->AddComponent<MOTA_Light>();
        lamp->lightType = type;
        // Full intensity is 2, so a lit lamp reads 2 in the expectations, distinct from a plain
        // switch value of 1.
        lamp->intensity = 2.0f;
        // The cube brings its own mesh renderer, which serves as the glowing surface.
        lamp->emissiveRenderer = object->GetComponent<MeshRenderer>();
        return lamp;
    }
    MOTA_Light* Lamp(Type type) { return lamps[static_cast<std::size_t>(type)]; }
    MOTA_CarController* hub = nullptr;
    MOTA_Lights* lights = nullptr;
    std::vector<MOTA_Light*> lamps;
};

TEST_F(LightsTest, EveryLampRegistersAndTheGettersSortThemByRole) {
    EXPECT_EQ(lights->lights.size(), 7u);
    EXPECT_TRUE(lights->tailLightFound);
    EXPECT_TRUE(lights->highBeamLightFound);
    // Low and high beam count as headlights and the tail lamp is listed with the brake lamps, so
    // the seven lamps split into 2, 2, 1 and 2.
    EXPECT_EQ(lights->Headlights().size(), 2u);
    EXPECT_EQ(lights->Brakelights().size(), 2u);
    EXPECT_EQ(lights->Reverselights().size(), 1u);
    EXPECT_EQ(lights->Indicatorlights().size(), 2u);
    lights->RegisterLight(Lamp(Type::Brakelight));
    EXPECT_EQ(lights->lights.size(), 7u) << "listed once";
}

TEST_F(LightsTest, EachLampFollowsItsSwitches) {
    struct Case {
        const char* what;
        bool low, high, highOnlyWithLow, brake, reverse, left, right, all, tailFound;
        float timer;
        float expect[7];  // low, high, brake, tail, reverse, left, right
    };
    // The lamps are asked directly, so no frame alters the switches. Without a tail lamp, the
    // brake lamp takes over that role at 0.3 while the low beams are on, and braking still raises
    // it to 2. The indicators shine during the first half of the timer's second, so 0.49 is lit
    // and 0.6 dark.
    const Case cases[] = {
        {"all off", 0, 0, 0, 0, 0, 0, 0, 0, 1, 0.0f, {0, 0, 0, 0, 0, 0, 0}},
        {"low beams", 1, 0, 0, 0, 0, 0, 0, 0, 1, 0.0f, {2, 0, 0, 2, 0, 0, 0}},
        {"low, no tail lamp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0.0f, {2, 0, 0.3f, 2, 0, 0, 0}},
        {"low, no tail, braking", 1, 0, 0, 1, 0, 0, 0, 0, 0, 0.0f, {2, 0, 2, 2, 0, 0, 0}},
        {"braking with tail", 0, 0, 0, 1, 0, 0, 0, 0, 1, 0.0f, {0, 0, 2, 0, 0, 0, 0}},
        {"high alone", 0, 1, 0, 0, 0, 0, 0, 0, 1, 0.0f, {0, 2, 0, 0, 0, 0, 0}},
        {"high needs low", 0, 1, 1, 0, 0, 0, 0, 0, 1, 0.0f, {0, 0, 0, 0, 0, 0, 0}},
        {"high with low", 1, 1, 1, 0, 0, 0, 0, 0, 1, 0.0f, {2, 2, 0, 2, 0, 0, 0}},
        {"reversing", 0, 0, 0, 0, 1, 0, 0, 0, 1, 0.0f, {0, 0, 0, 0, 2, 0, 0}},
        {"left, blink on", 0, 0, 0, 0, 0, 1, 0, 0, 1, 0.2f, {0, 0, 0, 0, 0, 2, 0}},
        {"left, blink off", 0, 0, 0, 0, 0, 1, 0, 0, 1, 0.6f, {0, 0, 0, 0, 0, 0, 0}},
        {"right", 0, 0, 0, 0, 0, 0, 1, 0, 1, 0.49f, {0, 0, 0, 0, 0, 0, 2}},
        {"hazard", 0, 0, 0, 0, 0, 0, 0, 1, 1, 0.0f, {0, 0, 0, 0, 0, 2, 2}},
    };
    for (const Case& c : cases) {
        lights->lowBeamHeadlights = c.low;
        lights->highBeamHeadlights = c.high;
        lights->highBeamWithLowBeamOnly = c.highOnlyWithLow;
        lights->brakeLights = c.brake;
        lights->reverseLights = c.reverse;
        lights->indicatorsLeft = c.left;
        lights->indicatorsRight = c.right;
        lights->indicatorsAll = c.all;
        // Overwriting the flag imitates a car without a tail lamp. The real tail lamp is still in
        // the list, which is why it shines at 2 even in those rows.
        lights->tailLightFound = c.tailFound;
        lights->indicatorTimer = c.timer;
        for (std::size_t i = 0; i < lamps.size(); ++i)
            EXPECT_FLOAT_EQ(lamps[i]->TargetIntensity(*lights), c.expect[i]) << c.what << " " << i;
    }
}

TEST_F(LightsTest, BrakeAndReverseFollowTheHubAndTheHazardBlinksOncePerSecond) {
    hub->brakeInput_V = 0.1f;
    hub->reversingNow = true;
    lights->Update();
    EXPECT_TRUE(lights->brakeLights);
    EXPECT_TRUE(lights->reverseLights);
    // The brake lights come on from an input of 0.1, that value included, so 0.09 is just too
    // little.
    hub->brakeInput_V = 0.09f;
    lights->Update();
    EXPECT_FALSE(lights->brakeLights);

    lights->indicatorsAll = true;
    world.Frame(0.02f);
    MOTA_Light* left = Lamp(Type::IndicatorLeftLight);
    EXPECT_FLOAT_EQ(left->LightSource()->intensity, 2.0f) << "full in one 0.02 s frame";
    // Together with the frame above, 26 frames of 0.02 s bring the timer to about 0.52 s, into the
    // dark half. Another 25 pass the full second and wrap it back to the start of the lit half.
    for (int i = 0; i < 25; ++i) world.Frame(0.02f);
    EXPECT_GE(lights->indicatorTimer, 0.5f);
    EXPECT_FLOAT_EQ(left->LightSource()->intensity, 0.0f);
    for (int i = 0; i < 25; ++i) world.Frame(0.02f);
    EXPECT_LT(lights->indicatorTimer, 0.5f);
    lights->indicatorsAll = false;
    world.Frame(0.02f);
    // Switching the indicators off resets the timer, so the next signal begins with its lit half.
    EXPECT_FLOAT_EQ(lights->indicatorTimer, 0.0f);
}

TEST_F(LightsTest, ACrashBreaksALampWhichStaysDarkUntilRepaired) {
    MOTA_Light* low = Lamp(Type::Headlight_LowBeam);
    lights->lowBeamHeadlights = true;
    world.Frame(0.02f);
    EXPECT_FLOAT_EQ(low->LightSource()->intensity, 2.0f);
    const Color glow = low->emissiveMaterial->GetColor("_EmissionColor");
    // The glow on the material follows the lamp's intensity, so it reads 2 as the light source
    // does.
    EXPECT_FLOAT_EQ(glow.r, 2.0f);
    EXPECT_TRUE(low->emissiveMaterial->IsKeywordEnabled("_EMISSION"));

    // A hit costs 20 points of strength per unit of impact: 3 takes the lamp from 100 to 40, and
    // another 0.3 takes 6 more, which reaches the breaking limit.
    low->OnCollision(3.0f);
    EXPECT_FALSE(low->broken);
    EXPECT_FLOAT_EQ(low->strength, 40.0f);
    low->OnCollision(0.3f);  // 34 <= 35
    EXPECT_TRUE(low->broken);
    world.Frame(0.02f);
    EXPECT_FLOAT_EQ(low->LightSource()->intensity, 0.0f);
    low->OnRepair();
    EXPECT_FALSE(low->broken);
    EXPECT_FLOAT_EQ(low->strength, 100.0f);
    // A repair resets the state at once, but the light returns with the next frame because the low
    // beams are still switched on.
    world.Frame(0.02f);
    EXPECT_FLOAT_EQ(low->LightSource()->intensity, 2.0f);
}

TEST_F(LightsTest, TheFlareDimsWithAngleAndDistanceAndVanishesBehind) {
    MOTA_Light* low = Lamp(Type::Headlight_LowBeam);
    // The lamp started before this flare and the camera below existed, so it is given the flare by
    // hand and later told to look for the camera again.
    low->lensFlare = low->gameObject()->AddComponent<LensFlare>();
    GameObject* eye = GameObject::Create("Eye");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    lights->lowBeamHeadlights = true;
    const float angle = 10.0f * Mathf::Deg2Rad;
    eye->transform()->SetPosition({2.0f * std::sin(angle), 0.0f, 2.0f * std::cos(angle)});
    low->FindMainCamera();
    world.Frame(0.02f);
    EXPECT_NEAR(low->finalFlareBrightness, 0.9f, 1e-3f);
    // The flare's own brightness is the angle and distance factor times the lamp's intensity: 0.9
    // * 2 = 1.8.
    EXPECT_NEAR(low->lensFlare->brightness, 1.8f, 1e-3f);
    eye->transform()->SetPosition({0.0f, 0.0f, -3.0f});
    world.Frame(0.02f);
    EXPECT_FLOAT_EQ(low->finalFlareBrightness, 0.0f);
}

TEST_F(LightsTest, ALampWithoutLightSourceIsAnErrorAndStaysDarkButBreaksAndMends) {
    GameObject* object = GameObject::Create("Bare", lights->transform());
    auto* lamp = object->AddComponent<MOTA_Light>();
    // Switching the low beams on makes the frame try to light a lamp that has nothing to light.
    lights->lowBeamHeadlights = true;
    world.Frame();
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "MOTA_Light on Bare has no light source; the lamp is dark."));
    lamp->OnCollision(10.0f);
    EXPECT_TRUE(lamp->broken);
    lamp->OnRepair();
    EXPECT_FALSE(lamp->broken);
}

}  // namespace
