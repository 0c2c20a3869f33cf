/*
 * Checks the aerodynamics part: centre of mass, down force, air resistance, the righting of an
 * overturned vehicle and the refusal of negative settings. The force tests switch the part off
 * after its start and drive single physics steps by hand, while the others let the world run it.
 */
#include <gtest/gtest.h>

#include "../VehicleTestSupport.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

#include "Motadrive/Scripts/Vehicle/MOTA_AeroDynamics.h"

using namespace engine;
using vehicle_test::AddPart;
using vehicle_test::VehicleTest;

namespace {

/// A vehicle without gravity or axles, so only the aerodynamics part pushes it; forces are
/// read back as the velocity change of one physics step.
class AeroDynamicsTest : public VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        hub = MakeFloatingVehicle();
        body = hub->GetComponent<Rigidbody>();
        body->SetMass(1.0f);
        aero = AddPart<MOTA_AeroDynamics>(hub->transform(), "Aero");
    }
    /// Starts the part, then leaves its steps to the test.
    void Start() {
        // One frame lets the part start. It is then disabled so that only the explicit FixedUpdate
        // call in Push applies forces.
        world.Frame();
        aero->SetEnabled(false);
    }
    /// Velocity change (m/s) of one step at the hub's speed, starting at rest.
    Vector3 Push(float speedKmh, int direction = 1) {
        body->SetVelocity(Vector3::zero());
        // Speed and direction are set on the hub because the part reads them there; the body
        // itself starts each push at rest.
        hub->speed = speedKmh;
        hub->direction = direction;
        // The part has to apply its force before the physics step turns it into velocity. With a
        // mass of 1 the result is simply force * dt.
        aero->FixedUpdate();
        PhysicsWorld::Current()->FixedStep(Time::fixedDeltaTime());
        return body->velocity();
    }
    MOTA_CarController* hub = nullptr;
    Rigidbody* body = nullptr;
    MOTA_AeroDynamics* aero = nullptr;
};

TEST_F(AeroDynamicsTest, ANewMarkerTakesTheCentreOfMassAtStart) {
    Start();
    ASSERT_NE(aero->COM(), nullptr);
    EXPECT_EQ(aero->COM()->gameObject()->name, "COM");
    EXPECT_EQ(aero->COM()->parent(), aero->transform());
    EXPECT_EQ(body->centerOfMass(), Vector3(0.0f, -0.3f, 0.0f));
}

TEST_F(AeroDynamicsTest, DownForceAndAirResistanceGrowWithSpeedUpTo180) {
    Start();
    const float dt = Time::fixedDeltaTime();
    EXPECT_EQ(Push(0.0f), Vector3::zero());
    const Vector3 at90 = Push(90.0f);
    EXPECT_NEAR(at90.y, -10.0f * 90.0f * dt, 1e-3f);
    // Resistance grows in proportion up to 50 at 180 km/h, so 90 gives 25. At 250 it is still 50,
    // while the down force at 90 is 10 * 90.
    EXPECT_NEAR(at90.z, -10.0f * 25.0f * dt, 1e-3f);
    EXPECT_NEAR(Push(250.0f).z, -10.0f * 50.0f * dt, 1e-3f);
    // Takes the size of the speed and the sign of the direction, so the push is +z against
    // backward motion.
    EXPECT_NEAR(Push(-90.0f, -1).z, 10.0f * 25.0f * dt, 1e-3f) << "reverse gear pushes back";
}

TEST_F(AeroDynamicsTest, ALyingVehicleIsRightedAfterThreeSecondsAndATiltedOneIsNot) {
    struct Case {
        float roll;
        bool righted;
    };
    // A roll of 320 is a tilt of 40 degrees to the other side, so the angle must not simply be
    // compared with an upper limit.
    for (const Case c :
         {Case{90.0f, true}, Case{180.0f, true}, Case{45.0f, false}, Case{320.0f, false}}) {
        hub->transform()->SetPositionAndRotation({0.0f, 1.0f, 0.0f},
                                                 Quaternion::Euler(0.0f, 30.0f, c.roll));
        // Starts the count afresh, so that time from the case before does not move the
        // three-second mark.
        aero->Reload();
        world.RunFor(2.9f);
        // Nothing may happen at 2.9 s; by 3.1 s a lying vehicle is lifted by 3, from 1 to 4.
        // Without gravity no other movement disturbs the height. The heading of 30 is kept and
        // only the roll is cleared.
        EXPECT_NEAR(hub->transform()->position().y, 1.0f, 1e-3f) << c.roll;
        world.RunFor(0.2f);
        EXPECT_NEAR(hub->transform()->position().y, c.righted ? 4.0f : 1.0f, 1e-3f) << c.roll;
        if (!c.righted) continue;
        EXPECT_NEAR(hub->transform()->eulerAngles().y, 30.0f, 1e-2f);
        EXPECT_NEAR(hub->transform()->eulerAngles().z, 0.0f, 1e-2f);
    }
}

TEST_F(AeroDynamicsTest, StandingUpAgainRestartsTheOverturnCount) {
    hub->transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    world.RunFor(2.0f);
    EXPECT_GT(aero->autoResetTimer, 1.5f);
    // Two seconds on the side are not enough to be righted, and standing up drops the count to
    // zero, so separate short falls do not add up.
    hub->transform()->SetRotation(Quaternion::identity());
    world.RunFor(0.1f);
    EXPECT_FLOAT_EQ(aero->autoResetTimer, 0.0f);
}

TEST_F(AeroDynamicsTest, ANegativeForceIsAnErrorAndThePartSkips) {
    // Set before the first frame, so the check at start already sees it.
    aero->downForce = -1.0f;
    world.Frame();
    EXPECT_FALSE(aero->enabled());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "MOTA_AeroDynamics on Aero has a negative force or reset time; it "
                             "is off."));
}

}  // namespace
