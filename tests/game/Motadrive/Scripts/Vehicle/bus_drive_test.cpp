#include <gtest/gtest.h>

#include <cmath>

#include "../CityBusTestSupport.h"
#include "../VehicleTestSupport.h"
#include "engine/data/Prefab.h"
#include "engine/physics/Terrain.h"
#include "engine/physics/TerrainCollider.h"
#include "prefabs/CityBus.h"

#include "Motadrive/Scripts/Event/MOTA_Events.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Input.h"

using namespace engine;
using vehicle_test::VehicleTest;

namespace {

/// The authored city bus on a long flat road in the headless world.
class BusDriveTest : public VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        scenes::RegisterCityBusPrefab();
    }
    BoxCollider* LayGround(const std::shared_ptr<PhysicMaterial>& material) {
        return city_bus_test::LayRoad({60.0f, 1.0f, 4000.0f}, material);
    }
    void SpawnBus(float z = -1800.0f) {
        bus = city_bus_test::SpawnCityBus({0.0f, 0.6f, z});
        ASSERT_NE(bus, nullptr);
        body = bus->GetComponent<Rigidbody>();
        input = bus->Inputs();
        gearbox = bus->Gearbox();
        ASSERT_NE(input, nullptr);
        ASSERT_NE(gearbox, nullptr);
        world.RunFor(1.5f);  // settle on the springs; the preset is applied
        // The test's own pedals, straight to the drivetrain without the driver aids.
        input->OverrideInputs(pedals);
        input->overrideExternalInputs = true;
    }
    float ForwardSpeedOfBody() const {
        return bus->transform()->InverseTransformDirection(body->velocity()).z * 3.6f;
    }
    /// A terrain of the first terrain material, painted all over with texture layer 2.
    void LayTerrainPaintedWithLayer2() {
        GameObject* field = GameObject::Create("Field");
        field->transform()->SetPosition({-50.0f, 0.0f, -50.0f});
        auto* terrain = field->AddComponent<Terrain>();
        terrain->terrainData = std::make_shared<TerrainData>();
        terrain->terrainData->SetAlphamapSize(4, 4, 3);
        SplatMap dirt = terrain->terrainData->GetAlphamaps(0, 0, 4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) dirt.Set(y, x, 2, 1.0f);
        terrain->terrainData->SetAlphamaps(0, 0, dirt);
        auto* collider = field->AddComponent<TerrainCollider>();
        collider->SetTerrainData(terrain->terrainData);
        collider->SetSharedMaterial(grounds->terrainFrictions[0].groundMaterial);
    }
    std::vector<int> GroundIndexes() {
        std::vector<int> out;
        for (const auto& wheel : bus->AllWheelColliders()) out.push_back(wheel->groundIndex);
        return out;
    }

    MOTA_CarController* bus = nullptr;
    Rigidbody* body = nullptr;
    MOTA_Input* input = nullptr;
    std::shared_ptr<MOTA_Inputs> pedals = std::make_shared<MOTA_Inputs>();
    MOTA_Gearbox* gearbox = nullptr;
};

TEST_F(BusDriveTest, TheBusStandsOnItsFourWheelsAndIdles) {
    LayGround(grounds->frictions[0].groundMaterial);
    SpawnBus();
    bus->StartEngine();
    world.RunFor(2.0f);
    EXPECT_TRUE(bus->IsGrounded());
    for (const auto& wheel : bus->AllWheelColliders()) EXPECT_TRUE(wheel->isGrounded);
    EXPECT_LT(std::fabs(bus->speed), 0.5f);
    EXPECT_NEAR(bus->engineRPM, bus->minEngineRPM, 150.0f);
    EXPECT_NEAR(bus->maximumSpeed, 90.8f, 0.5f);
    EXPECT_EQ(GroundIndexes(), (std::vector<int>{0, 0, 0, 0}));
    // The tank and the damage part each report once that no gameplay HUD is there.
    EXPECT_EQ(log.Errors(), 2);
}

// Figures: 1200 N·m through 3.4 × 5.4 on 0.5 m wheels pull 12 t at up to 1.8 m/s² in first,
// less in each higher gear; with the automatic clutch slipping at the start and two shifts of
// 0.6 s the bus passes 50 km/h about 11 s after the throttle opens; 16 s leaves room for the
// model without hiding a drivetrain that does not pull. The rev limiter (97.5 % of 2600 rpm,
// the engine trailing the wheels by about 100 rpm) holds it near 91 km/h in fourth.
TEST_F(BusDriveTest, FullThrottleShiftsUpToTopSpeedFullBrakeStopsAndSteeringTurns) {
    LayGround(grounds->frictions[0].groundMaterial);
    SpawnBus();
    bus->SetEngine(true);
    world.RunFor(1.0f);

    pedals->throttleInput = 1.0f;
    float passed50 = -1.0f;
    std::vector<int> gears{gearbox->currentGear};
    float maxSpeedGap = 0.0f;
    for (int frame = 0; frame < 60 * 70; ++frame) {
        world.Frame();
        if (gearbox->currentGear != gears.back()) gears.push_back(gearbox->currentGear);
        if (passed50 < 0.0f && bus->speed >= 50.0f) passed50 = frame / 60.0f;
        maxSpeedGap = std::max(maxSpeedGap, std::fabs(bus->speed - ForwardSpeedOfBody()));
    }
    ASSERT_GT(passed50, 0.0f) << "never reached 50 km/h; top " << bus->speed;
    RecordProperty("SecondsTo50", std::to_string(passed50));
    EXPECT_LT(passed50, 16.0f);
    EXPECT_EQ(gears, (std::vector<int>{0, 1, 2, 3})) << "one up-shift per gear, none back";
    EXPECT_GT(bus->speed, 86.0f);
    EXPECT_LT(bus->speed, 95.0f);
    EXPECT_LT(maxSpeedGap, 0.05f) << "the hub's speed is the body's";

    pedals->throttleInput = 0.0f;
    pedals->brakeInput = 1.0f;
    const float brakeStart = bus->transform()->position().z;
    world.RunFor(10.0f);
    EXPECT_LT(std::fabs(bus->speed), 1.0f);
    EXPECT_LT(bus->transform()->position().z - brakeStart, 110.0f);

    pedals->brakeInput = 0.0f;
    pedals->throttleInput = 0.6f;
    world.RunFor(6.0f);
    const float headingBefore = bus->transform()->eulerAngles().y;
    pedals->steerInput = 1.0f;
    world.RunFor(3.0f);
    float turned = bus->transform()->eulerAngles().y - headingBefore;
    if (turned < 0.0f) turned += 360.0f;
    EXPECT_GT(turned, 10.0f) << "a positive steer turns right (toward +X)";
    EXPECT_LT(turned, 180.0f);
    EXPECT_GT(bus->steerAngle, 20.0f);
    // The tank and the damage part each report once that no gameplay HUD is there.
    EXPECT_EQ(log.Errors(), 2);
}

TEST_F(BusDriveTest, LandingRaisesTheCollisionEvent) {
    LayGround(grounds->frictions[0].groundMaterial);
    int hits = 0;
    MOTA_Events::OnMOTACollision.AddListener(
        [&hits](MOTA_CarController*, const Collision&) { ++hits; });
    GameObject* object = Instantiate("CityBus", {0.0f, 3.0f, 0.0f}, Quaternion::identity());
    ASSERT_NE(object, nullptr);
    // Dropped nose down, the body hits the road before the wheels can catch it.
    object->transform()->SetEulerAngles({30.0f, 0.0f, 0.0f});
    world.RunFor(3.0f);
    MOTA_Events::OnMOTACollision.RemoveAllListeners();
    EXPECT_GT(hits, 0);
}

TEST_F(BusDriveTest, WheelsReadTheSurfaceUnderThem) {
    BoxCollider* road = LayGround(grounds->frictions[1].groundMaterial);
    SpawnBus(0.0f);
    EXPECT_EQ(GroundIndexes(), (std::vector<int>{1, 1, 1, 1}));
    const auto& wheels = bus->AllWheelColliders();
    EXPECT_FLOAT_EQ(wheels[0]->WheelCollider()->forwardFriction.stiffness,
                    grounds->frictions[1].forwardStiffness);
    EXPECT_FLOAT_EQ(wheels[0]->WheelCollider()->wheelDampingRate, grounds->frictions[1].damp);

    // A surface listed twice: the later entry counts.
    grounds->frictions.push_back(grounds->frictions[1]);
    world.RunFor(0.1f);
    EXPECT_EQ(GroundIndexes(), (std::vector<int>{3, 3, 3, 3}));

    // A surface nobody listed, without terrains: the default entry.
    road->SetSharedMaterial(std::make_shared<PhysicMaterial>("Ice"));
    world.RunFor(0.1f);
    EXPECT_EQ(GroundIndexes(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(BusDriveTest, OnATerrainThePaintedLayerPicksTheSurface) {
    LayTerrainPaintedWithLayer2();
    MOTA_SceneManager::Instance();

    SpawnBus(0.0f);
    EXPECT_EQ(GroundIndexes(), (std::vector<int>{2, 2, 2, 2}));

    // A painted layer without a splat entry, and an entry past the surfaces, fall back to 0.
    grounds->terrainFrictions[0].splatmapIndexes = {{0}, {1}};
    world.RunFor(0.1f);
    EXPECT_EQ(GroundIndexes(), (std::vector<int>{0, 0, 0, 0}));
    grounds->terrainFrictions[0].splatmapIndexes = {{0}, {1}, {7}};
    world.RunFor(0.1f);
    EXPECT_EQ(GroundIndexes(), (std::vector<int>{0, 0, 0, 0}));

    // The tank and the damage part each report once that no gameplay HUD is there.
    EXPECT_EQ(log.Errors(), 2);
}

TEST_F(BusDriveTest, TerrainGroundsComeFromTheSceneManagerWithoutSummoningIt) {
    LayTerrainPaintedWithLayer2();
    SpawnBus(0.0f);
    // Wheels read the terrain records the scene manager publishes; they never create one.
    EXPECT_EQ(GroundIndexes(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(Object::FindObjectsOfType<MOTA_SceneManager>().empty());

    MOTA_SceneManager* manager = MOTA_SceneManager::Instance();
    world.RunFor(0.2f);
    EXPECT_EQ(GroundIndexes(), (std::vector<int>{2, 2, 2, 2}));

    // Records of a manager that has ended are not read.
    Object::Destroy(manager->gameObject());
    world.RunFor(0.1f);
    EXPECT_EQ(GroundIndexes(), (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
