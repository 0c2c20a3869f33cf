/*
 * Exercises the scene-wide manager and the static facade in front of it: player registration,
 * engine and control switches, transport, behaviour changes, repair, the threading probe and
 * terrain gathering. The fixture wakes the manager on top of the shared vehicle fixture; the tests
 * then act through the manager or the facade and read the outcome from manager fields, vehicle
 * parts and the captured log. Some of the work is deferred, so those tests must step frames or
 * simulated time before they check it. Two tests destroy the manager and fetch a new one, so that
 * its start-up runs again under changed conditions.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../VehicleTestSupport.h"
#include "engine/core/Time.h"
#include "engine/physics/Terrain.h"
#include "engine/platform/Application.h"

#include "Motadrive/Scripts/Event/MOTA_Events.h"
#include "Motadrive/Scripts/Manager/MOTA.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Damage.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"

using namespace engine;
using vehicle_test::AddAxle;
using vehicle_test::AddPart;
using vehicle_test::VehicleTest;

namespace {

class SceneManagerTest : public VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        scene = MOTA_SceneManager::Instance();
        // Counts the event that carries no vehicle; the one that passes the vehicle is listened to
        // separately where needed. GoogleTest builds a new fixture object for each test, so the
        // count starts at 0 every time.
        MOTA_Events::OnVehicleChanged.AddListener(scene, [this] { ++vehicleChanges; });
    }
    // Compares raw pointers and stops at the first match, so it proves presence but cannot reveal
    // a vehicle listed twice.
    bool Listed(MOTA_CarController* vehicle) const {
        for (const auto& v : scene->allVehicles)
            if (v.get() == vehicle) return true;
        return false;
    }
    MOTA_SceneManager* scene = nullptr;
    int vehicleChanges = 0;
};

TEST_F(SceneManagerTest, WakingAppliesTheGlobalSettings) {
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), settings->fixedTimeStep);
    EXPECT_EQ(Application::targetFrameRate(), settings->maxFPS);
}

// Enabling a vehicle registers it as the player, so the latest one enabled wins. Disabling the bus
// while the car is the player must only shorten the list; enabling the bus again must both list it
// and take the player role back from the car.
TEST_F(SceneManagerTest, ASpawnedVehicleBecomesThePlayerAndLeavesTheListWhenDisabled) {
    MOTA_CarController* bus = MakeVehicle("Bus");
    EXPECT_EQ(scene->activePlayerVehicle.get(), bus);
    EXPECT_TRUE(Listed(bus));
    MOTA_CarController* car = MakeVehicle("Car");
    EXPECT_EQ(scene->activePlayerVehicle.get(), car);

    bus->gameObject()->SetActive(false);
    EXPECT_FALSE(Listed(bus));
    EXPECT_EQ(scene->activePlayerVehicle.get(), car);
    bus->gameObject()->SetActive(true);
    EXPECT_TRUE(Listed(bus));
    EXPECT_EQ(scene->activePlayerVehicle.get(), bus);
    EXPECT_EQ(scene->allVehicles.size(), 2u) << "no duplicates";
}

TEST_F(SceneManagerTest, TheVehicleChangedEventsFireOncePerChangeInTheNextFrame) {
    // With this off, making A and B does not touch the player, so the three changes counted below
    // come from the explicit registrations alone.
    scene->registerLastVehicleAsPlayer = false;
    MOTA_CarController* a = MakeVehicle("A");
    MOTA_CarController* b = MakeVehicle("B");
    MOTA_CarController* announced = nullptr;
    MOTA_Events::OnVehicleChangedToVehicle.AddListener(
        scene, [&](MOTA_CarController* v) { announced = v; });
    for (MOTA_CarController* v : {a, b, a}) {
        scene->RegisterPlayer(v);
        // The event is raised in the frame after the registration, not inside the call, so the
        // frame has to run before the announced vehicle is compared.
        world.Frame();
        EXPECT_EQ(announced, v);
    }
    EXPECT_EQ(vehicleChanges, 3);
    // Dropping the player takes its control away at once. The frame that follows runs with no
    // player, and registering A again must still leave the count at 3: the comparison is with the
    // last vehicle announced, not with the empty spell between.
    scene->DeRegisterPlayer();
    EXPECT_FALSE(a->canControl);
    world.Frame();
    scene->RegisterPlayer(a, true);
    world.Frame();
    EXPECT_EQ(vehicleChanges, 3) << "the same vehicle again is no change";
    EXPECT_TRUE(a->canControl);
}

TEST_F(SceneManagerTest, ThreeArgumentRegistrationSwitchesTheEngine) {
    MOTA_CarController* bus = MakeVehicle("Bus");
    auto* engine = AddPart<MOTA_Engine>(bus->transform(), "Engine");
    // Both flags are false, so this call alone does not show which is which; it shows that engine
    // and control both end up off. The two setters then switch each on separately.
    MOTA::RegisterPlayerVehicle(bus, false, false);
    EXPECT_FALSE(engine->engineRunning);
    EXPECT_FALSE(bus->canControl);
    MOTA::SetEngine(bus, true);
    EXPECT_TRUE(engine->engineRunning);
    MOTA::SetControl(bus, true);
    EXPECT_TRUE(bus->canControl);
}

// No frame runs in this test, so physics cannot alter the velocity or the wheel torque; a
// difference after a call comes from the transport itself.
TEST_F(SceneManagerTest, TransportKeepsOrClearsTheMotion) {
    MOTA_CarController* bus = MakeFloatingVehicle("Bus");
    auto* body = bus->GetComponent<Rigidbody>();
    auto* axles = AddPart<MOTA_Axles>(bus->transform(), "Axles");
    MOTA_Axle* axle = AddAxle(axles, 0.0f);
    engine::WheelCollider* wheel = axle->leftWheelCollider->WheelCollider();
    body->SetVelocity({0.0f, 0.0f, 5.0f});
    wheel->motorTorque = 100.0f;

    MOTA::Transport(bus, {10.0f, 0.0f, 0.0f}, Quaternion::identity(), false);
    EXPECT_FLOAT_EQ(bus->transform()->position().x, 10.0f);
    EXPECT_FLOAT_EQ(body->velocity().z, 5.0f);
    EXPECT_FLOAT_EQ(wheel->motorTorque, 100.0f);

    // This overload names no vehicle and acts on the player, which the bus became when it was
    // made. Without a flag it clears the motion: the velocity of 5 and the torque of 100 both drop
    // to 0.
    MOTA::Transport({20.0f, 0.0f, 0.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_FLOAT_EQ(bus->transform()->position().x, 20.0f);
    EXPECT_FLOAT_EQ(body->velocity().z, 0.0f);
    EXPECT_FLOAT_EQ(wheel->motorTorque, 0.0f);
}

TEST_F(SceneManagerTest, ChangingTheBehaviourLogsAndEveryEnabledHubRereadsIt) {
    MOTA_CarController* bus = MakeVehicle("Bus");
    auto* gearbox = AddPart<MOTA_Gearbox>(bus->transform(), "Gearbox");
    // Lets the gearbox start under the old behaviour first, so that the threshold checked at the
    // end shows a reread and not merely its first read.
    world.RunFor(0.1f);
    MOTA::SetBehavior(1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Behavior has been changed to 1"));
    EXPECT_EQ(settings->behaviorSelectedIndex, 1);
    world.RunFor(0.05f);
    EXPECT_FLOAT_EQ(gearbox->shiftThreshold, settings->behaviorTypes[1].gearShiftingThreshold);
}

TEST_F(SceneManagerTest, TheMobileControllerSwitchIsLoggedByName) {
    MOTA::SetMobileController(MOTA_Settings::MobileController::SteeringWheel);
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "Mobile Controller has been changed to SteeringWheel"));
    EXPECT_EQ(settings->mobileController, MOTA_Settings::MobileController::SteeringWheel);
}

TEST_F(SceneManagerTest, TheGamesRepairRequestsRepairAndRestoresHealth) {
    MOTA::Repair();  // no player vehicle yet
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "MOTA: there is no player vehicle with a damage part to repair"));
    MOTA_CarController* bus = MakeVehicle("Bus");
    auto* damage = AddPart<MOTA_Damage>(bus->transform(), "Damage");
    damage->currentHealth = 20.0f;
    MOTA::Repair();
    // No frame has run since the call, so the request flag is still standing while the health has
    // already gone from 20 to its maximum.
    EXPECT_TRUE(damage->repairNow);
    EXPECT_FLOAT_EQ(damage->currentHealth, damage->maxHealth);
}

// Each facade call must return quietly when the part it needs is absent. Repair also logs an error
// naming the vehicle, with "no vehicle" in place of the name for a null one.
TEST_F(SceneManagerTest, TheGearboxSwitchAndTheFacadeSkipWhatIsMissing) {
    MOTA_CarController* bus = MakeVehicle("Bus");
    MOTA::SetAutomaticGear(bus, false);  // no gearbox
    MOTA::StartStopRecord(bus);          // no add-ons holder
    MOTA::Repair(bus);                   // no damage part
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MOTA: there is no damage part to repair on Bus"));
    MOTA::Repair(nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "MOTA: there is no damage part to repair on no vehicle"));
    auto* gearbox = AddPart<MOTA_Gearbox>(bus->transform(), "Gearbox");
    // The bool overload maps false to Manual, while the enum overload below stores exactly the
    // type it is given.
    MOTA::SetAutomaticGear(bus, false);
    EXPECT_EQ(gearbox->transmissionType, MOTA_Gearbox::TransmissionType::Manual);
    MOTA::SetAutomaticGear(bus, MOTA_Gearbox::TransmissionType::Automatic_DNRP);
    EXPECT_EQ(gearbox->transmissionType, MOTA_Gearbox::TransmissionType::Automatic_DNRP);
    // Sets are numbered from 0 and there is one per ground, three as shipped, so 3 is the first
    // number past the end.
    MOTA::CleanSkidmarks(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MOTA: there is no skid-mark set 3"));
}

TEST_F(SceneManagerTest, TheMultithreadingTestSettlesAfterOneSecond) {
    // Headless frames take microseconds; give the worker the wall-clock time real frames take.
    auto realFrames = [this](float seconds) {
        // Sixty frames are taken as one second: 0.5 gives 30 frames and 0.7 gives 42, 72 in all or
        // 1.2 s of game time. The first check therefore falls inside the one-second window and the
        // last one after it.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            world.Frame();
        }
    };
    realFrames(0.5f);
    EXPECT_TRUE(scene->asyncAttempted);
    EXPECT_TRUE(scene->asyncReceived);
    EXPECT_FALSE(scene->mutlithreadingSupported) << "decided only when the second is over";
    realFrames(0.7f);
    EXPECT_TRUE(scene->mutlithreadingSupported);
}

TEST_F(SceneManagerTest, MultithreadingOffSkipsTheTest) {
    // The manager woken in SetUp started with the setting as it was then. It must go before the
    // setting changes, so that the new instance starts with multithreading off.
    Object::DestroyImmediate(scene->gameObject());
    settings->multithreading = false;
    scene = MOTA_SceneManager::Instance();
    world.RunFor(1.5f);
    EXPECT_FALSE(scene->asyncAttempted);
    EXPECT_FALSE(scene->mutlithreadingSupported);
    // Switching the feature off is a choice and not a platform failure, so the fallback warning
    // must stay out of the log even after 1.5 s, well past the one-second window.
    EXPECT_FALSE(log.Contains(LogLevel::Warning,
                              "Multithreading is disabled on this platform, async can't be used "
                              "with it. Regular methods will be used."));
}

TEST_F(SceneManagerTest, TerrainsAreGatheredAfterTwoPhysicsStepsAndBadOnesReported) {
    GameObject* bare = GameObject::Create("Bare Terrain");
    bare->AddComponent<Terrain>();
    GameObject* field = GameObject::Create("Field");
    auto* terrain = field->AddComponent<Terrain>();
    terrain->terrainData = std::make_shared<TerrainData>();
    terrain->terrainData->SetAlphamapSize(8, 4, 3);
    // Both terrains exist before the new manager wakes, so its start-up gathering can find them.
    Object::DestroyImmediate(scene->gameObject());
    scene = MOTA_SceneManager::Instance();
    world.RunFor(0.2f);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Terrain data of the Bare Terrain is missing! Check the terrain "
                             "data..."));
    ASSERT_TRUE(scene->terrainsInitialized);
    // The terrain without data is reported but still takes a place in the list, which leaves the
    // complete one at index 1. The size is asserted first because that index is read next.
    ASSERT_EQ(scene->terrains.size(), 2u);
    const auto& record = scene->terrains[1];
    EXPECT_EQ(record.terrain.get(), terrain);
    EXPECT_EQ(record.alphamapWidth, 8);
    EXPECT_EQ(record.alphamapHeight, 4);
    EXPECT_FLOAT_EQ(record.mNumTextures, 3.0f);
}

}  // namespace
