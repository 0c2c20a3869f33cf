/*
 * Takes a trailer through one whole trip in simulated physics: coupling by touch, towing on the
 * straight, a bend, braking, detaching and being left behind. The fixture lays the road, lets the
 * bus settle and places the trailer on its hitch; the test then steers everything through one
 * shared pedals object. The steps build on each other, since each starts from the speed, heading
 * and coupling the one before left.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../../game/Motadrive/Scripts/CityBusTestSupport.h"
#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "prefabs/Trailer.h"

#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/Inputs/MOTA_Inputs.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Input.h"
#include "Motadrive/Scripts/Vehicle/MOTA_TrailerAttacher.h"
#include "Motadrive/Scripts/Vehicle/MOTA_TruckTrailer.h"

using namespace engine;

namespace {

/// The city bus with a hitch on a long road, and a parked trailer whose kingpin stands on the
/// hitch, so the bus's hitch touches it in the first physics step.
class TrailerTest : public testing_support::WorldTest {
  protected:
    // A failed fatal assertion here ends the setup and keeps the test body from running, so the
    // body can use the pointers without checking them again.
    void SetUp() override {
        scenes::RegisterTrailerPrefab();
        city_bus_test::LayRoad({1000.0f, 1.0f, 2000.0f});
        GameObject::Create("MOTA_InputManager")->AddComponent<MOTA_InputManager>();

        bus = city_bus_test::SpawnCityBus({0.0f, 0.6f, -900.0f});
        ASSERT_NE(bus, nullptr);
        hitch = scenes::AddTrailerHitch(bus->gameObject(), scenes::kCityBusHitch);
        world.RunFor(1.5f);  // the bus settles on its springs
        // Taken after the settling time, because the hitch point moves with the bus on its
        // springs. The trailer is spawned unrotated, so subtracting the kingpin's local offset
        // from this point puts the kingpin on the hitch.
        const Vector3 pin = bus->transform()->TransformPoint(scenes::kCityBusHitch);
        GameObject* trailerObject =
            Instantiate("Trailer", pin - scenes::kTrailerKingpin, Quaternion::identity());
        ASSERT_NE(trailerObject, nullptr);
        trailer = trailerObject->GetComponent<MOTA_TruckTrailer>();
        body = trailerObject->GetComponent<Rigidbody>();
        // The test keeps its own pointer to these inputs and changes their fields between runs, so
        // the bus has to go on reading this same object.
        bus->Inputs()->OverrideInputs(pedals);
        bus->Inputs()->overrideExternalInputs = true;
    }
    Vector3 Kingpin() const {
        return trailer->transform()->TransformPoint(scenes::kTrailerKingpin);
    }
    Vector3 Hitch() const { return bus->transform()->TransformPoint(scenes::kCityBusHitch); }
    // Metres per second times 3.6, so 10 m/s reads 36. It is a magnitude and has no sign:
    // reversing counts as speed too.
    float BusSpeed() const { return bus->Rigid()->velocity().magnitude() * 3.6f; }  ///< km/h

    MOTA_CarController* bus = nullptr;
    MOTA_TrailerAttacher* hitch = nullptr;
    MOTA_TruckTrailer* trailer = nullptr;
    Rigidbody* body = nullptr;
    std::shared_ptr<MOTA_Inputs> pedals = std::make_shared<MOTA_Inputs>();
};

TEST_F(TrailerTest, TheHitchCouplesItTheBusTowsItAtSpeedAndTheDetachCommandLeavesItParked) {
    world.RunFor(0.5f);
    // Fatal, as the towing checks below mean nothing for a trailer that never coupled.
    ASSERT_EQ(trailer->carController.get(), bus) << "coupled by the hitch's touch";
    EXPECT_EQ(hitch->attachedTrailer.get(), trailer);
    EXPECT_FALSE(trailer->legs->activeSelf());

    pedals->throttleInput = 1.0f;
    world.RunFor(15.0f);
    EXPECT_GT(BusSpeed(), 40.0f);
    EXPECT_LT((Kingpin() - Hitch()).magnitude(), 0.25f) << "the kingpin stays on the hitch";
    // Both sides are in km/h; the tolerance of 2 is about 0.56 m/s.
    EXPECT_NEAR(body->velocity().magnitude() * 3.6f, BusSpeed(), 2.0f);
    // The y part of a unit up vector is the cosine of the tilt, so 0.97 allows a lean of about 14
    // degrees.
    EXPECT_GT(trailer->transform()->up().y, 0.97f) << "upright behind the bus";
    for (const MOTA_TruckTrailer::TrailerWheel& wheel : trailer->trailerWheels)
        EXPECT_TRUE(wheel.wheelCollider->isGrounded());

    // Round a long bend off the throttle (the road is wide enough): it swings after the bus on
    // its kingpin.
    pedals->throttleInput = 0.0f;
    pedals->steerInput = 0.3f;
    world.RunFor(8.0f);
    EXPECT_LT((Kingpin() - Hitch()).magnitude(), 0.25f);
    EXPECT_GT(trailer->transform()->up().y, 0.97f);
    EXPECT_LT(Vector3::Angle(trailer->transform()->forward(), bus->transform()->forward()), 60.0f);
    // Measured against the world's forward axis. Without this check the hitch and angle limits
    // above could pass on a straight run that never tested the bend.
    EXPECT_GT(Vector3::Angle(bus->transform()->forward(), Vector3::forward()), 40.0f)
        << "the bus has turned";
    pedals->steerInput = 0.0f;

    pedals->throttleInput = 0.0f;
    pedals->brakeInput = 1.0f;
    world.RunFor(8.0f);
    // The bus must be almost at a standstill before the detach, or the trailer could roll on and
    // spoil the check that it stays parked.
    ASSERT_LT(BusSpeed(), 1.0f);
    pedals->brakeInput = 0.0f;

    MOTA_InputManager::TrailDetach();
    // Three signs of one release: the trailer forgets its bus, the joint lets go of its body and
    // the legs come back down.
    EXPECT_FALSE(trailer->carController);
    EXPECT_FALSE(trailer->joint->connectedBody);
    EXPECT_TRUE(trailer->legs->activeSelf());

    pedals->throttleInput = 0.6f;
    world.RunFor(10.0f);
    // The same distance that had to stay under 0.25 m while coupled.
    EXPECT_GT((Kingpin() - Hitch()).magnitude(), 10.0f) << "the bus drives off without it";
    EXPECT_LT(body->velocity().magnitude(), 0.1f) << "at rest on its wheels and legs";
    EXPECT_GT(trailer->transform()->up().y, 0.97f);
    // The only complaints are the bus's, which finds no gameplay HUD on this road.
    EXPECT_EQ(log.Errors(), 2);
}

}  // namespace
