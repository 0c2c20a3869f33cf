/*
 * Checks how a trailer couples to a truck, uncouples again and drives its wheels. Coupling starts
 * at the hitch, whose trigger handler the tests call with the collider of the trailer's kingpin.
 * The trailer's reference to the vehicle, the joint's connected body, the joint's motion limits
 * and the legs must then change together, and DetachTrailer turns them all back. A lock-out of one
 * second follows before the hitch may couple again. Wheel torques are checked by calling the
 * trailer's own steps directly.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_TruckTrailer.h"

#include <gtest/gtest.h>

#include "../VehicleTestSupport.h"
#include "engine/physics/BoxCollider.h"

#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_TrailerAttacher.h"

using namespace engine;
using Motion = ConfigurableJointMotion;

namespace {

/// A bare vehicle with a hitch in its add-ons holder, and a parked trailer with legs and one
/// wheel, its joint authored locked in position and free to swing.
class TruckTrailerTest : public vehicle_test::VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        vehicle = MakeVehicle("Truck");
        GameObject* holder = GameObject::Create("MOTA_OtherAddons", vehicle->transform());
        holder->AddComponent<MOTA_OtherAddons>();
        hitch = GameObject::Create("MOTA_TrailerAttacher", holder->transform())
                    ->AddComponent<MOTA_TrailerAttacher>();
        trailerObject = GameObject::Create("Trailer");
        trailerObject->transform()->SetPosition({0.0f, 0.0f, -8.0f});
        trailerObject->AddComponent<Rigidbody>();
        auto* joint = trailerObject->AddComponent<ConfigurableJoint>();
        // The trailer has to remember these limits, because it frees the joint while parked.
        // Locked and Limited are both used, so a restore that gave every axis the same value would
        // be noticed.
        joint->xMotion = joint->yMotion = joint->zMotion = Motion::Locked;
        joint->angularYMotion = Motion::Limited;
        trailer = trailerObject->AddComponent<MOTA_TruckTrailer>();
        trailer->legs = GameObject::Create("Legs", trailerObject->transform());
        GameObject* wheel = GameObject::Create("Wheel", trailerObject->transform());
        // The wheel model is an object of its own, not a child of the trailer.
        trailer->trailerWheels.push_back(
            {wheel->AddComponent<WheelCollider>(), GameObject::Create("Model")->transform()});
        kingpin = GameObject::Create("MOTA_TrailerAttacher", trailerObject->transform())
                      ->AddComponent<MOTA_TrailerAttacher>();
        kingpinBox = kingpin->gameObject()->AddComponent<BoxCollider>();
        kingpinBox->SetIsTrigger(true);
        // Lets the parts start and the trailer take up its parked state before the test looks at
        // it.
        world.RunFrames(2);
    }
    ConfigurableJoint* Joint() { return trailer->joint.get(); }

    MOTA_CarController* vehicle = nullptr;
    MOTA_TrailerAttacher* hitch = nullptr;
    GameObject* trailerObject = nullptr;
    MOTA_TruckTrailer* trailer = nullptr;
    MOTA_TrailerAttacher* kingpin = nullptr;
    BoxCollider* kingpinBox = nullptr;
};

TEST_F(TruckTrailerTest, ParkedItStandsFreeOnItsLegs) {
    EXPECT_FALSE(trailer->carController);
    EXPECT_FALSE(Joint()->connectedBody);
    // Authored as Locked; with no truck attached the limit is lifted, and the empty joint does not
    // hold the trailer in place.
    EXPECT_EQ(Joint()->xMotion, Motion::Free);
    EXPECT_TRUE(trailer->legs->activeSelf());
}

TEST_F(TruckTrailerTest, TheHitchCouplesOnceAndAgainOnlyAfterTheLockOut) {
    // Stands in for the physics callback. The hitch gets only the kingpin's collider and has to
    // reach the trailer from there.
    hitch->OnTriggerEnter(kingpinBox);
    EXPECT_EQ(trailer->carController.get(), vehicle);
    EXPECT_EQ(hitch->attachedTrailer.get(), trailer);
    EXPECT_EQ(Joint()->connectedBody.get(), vehicle->Rigid());
    EXPECT_EQ(Joint()->xMotion, Motion::Locked);  // the authored limits are back
    EXPECT_EQ(Joint()->angularYMotion, Motion::Limited);
    EXPECT_FALSE(trailer->legs->activeSelf());

    trailer->DetachTrailer();
    EXPECT_FALSE(trailer->carController);
    EXPECT_FALSE(Joint()->connectedBody);
    EXPECT_EQ(Joint()->xMotion, Motion::Free);
    EXPECT_TRUE(trailer->legs->activeSelf());
    // This reference therefore does not tell whether a trailer is coupled; the trailer's
    // carController does.
    EXPECT_EQ(hitch->attachedTrailer.get(), trailer);  // still named after uncoupling

    hitch->OnTriggerEnter(kingpinBox);  // straight back on within the second
    EXPECT_FALSE(trailer->carController);
    // Just past the lock-out of one second, so the same contact now couples.
    world.RunFor(1.1f);
    hitch->OnTriggerEnter(kingpinBox);
    EXPECT_EQ(trailer->carController.get(), vehicle);
}

TEST_F(TruckTrailerTest, CoupledWheelsPullWithTheThrottleAndALostJointBrakesThem) {
    hitch->OnTriggerEnter(kingpinBox);
    vehicle->throttleInput_V = 0.6f;
    trailer->FixedUpdate();
    WheelCollider* wheel = trailer->trailerWheels[0].wheelCollider.get();
    // The throttle reaches the motor torque unscaled, just enough to keep the wheel turning
    // freely.
    EXPECT_FLOAT_EQ(wheel->motorTorque, 0.6f);
    EXPECT_EQ(wheel->brakeTorque, 0.0f);
    // The trailer still has its carController, so only the joint shows the loss. The wheels must
    // then stop pulling and brake.
    Joint()->connectedBody = nullptr;  // the joint let go while coupled
    trailer->FixedUpdate();
    EXPECT_EQ(wheel->motorTorque, 0.0f);
    EXPECT_EQ(wheel->brakeTorque, 5000.0f);
}

TEST_F(TruckTrailerTest, AJointOnABodyWithoutCarControllerIsUncoupled) {
    GameObject* crate = GameObject::Create("Crate");
    auto* crateBody = crate->AddComponent<Rigidbody>();
    GameObject* other = GameObject::Create("Trailer2");
    other->AddComponent<Rigidbody>();
    // Connected before the trailer part is added, so the part finds a body already on the joint
    // when it starts. That body has no MOTA_CarController, and the trailer must let it go.
    other->AddComponent<ConfigurableJoint>()->connectedBody = crateBody;
    auto* second = other->AddComponent<MOTA_TruckTrailer>();
    world.RunFrames(2);
    EXPECT_FALSE(second->carController);
    EXPECT_FALSE(second->joint->connectedBody);
}

TEST_F(TruckTrailerTest, AWheelWithoutModelDisablesTheTrailerWithAnErrorLine) {
    // Removed only after the trailer has started, so the check has to happen in Update.
    trailer->trailerWheels[0].wheelModel = nullptr;
    trailer->rigid->SetVelocity({0.0f, 0.0f, 1.0f});
    trailer->Update();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Trailer wheel of the Trailer is missing wheel "
                             "model. This wheel is disabled"));
    // The message speaks of the wheel, but the whole trailer part goes off.
    EXPECT_FALSE(trailer->enabled());
}

}  // namespace
