/*
 * Runs whole vehicles in a simulated world and checks what their wheels do: how the springs
 * settle, how brakes, motor torque and steering move the body, what the ground casts hit and which
 * misuse is logged. The fixture's spec feeds both the vehicle that is built and the compression
 * expected of it, so the two agree as long as a test passes that same spec on. Tests build the
 * scene, set the wheels, let the world run and only then read poses, hits and speeds, since the
 * results come from the steps in between. The friction curve is checked by itself, without a
 * world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "PhysicsScene.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace physics_test;
using engine::WheelFrictionCurve;
using engine::WheelHit;

namespace {

// Rise over run, turned into degrees with atan: 0.1 gives about 5.7 degrees. The tilt about the
// right axis is negative, which makes +Z the uphill side.
constexpr float kSlope = 0.1f;  ///< 10 % grade

// Works out the compression from the shown pose: the drop from mount to wheel centre along the
// wheel's up axis is how far the spring is extended, and the rest of the travel is compressed.
// With 0.3 m of travel and the centre 0.2 m below the mount, the result is 0.1 m. A fully extended
// wheel gives 0.
float Compression(const WheelCollider* w) {
    Vector3 centre;
    Quaternion rotation;
    w->GetWorldPose(centre, rotation);
    const Vector3 mount = w->transform()->TransformPoint(w->center);
    return w->suspensionDistance - Vector3::Dot(mount - centre, w->transform()->up());
}

class WheelColliderTest : public testing_support::WorldTest {
  protected:
    // Change it before the vehicle is made; a later change would move the expected values but not
    // the vehicle.
    VehicleSpec spec;
    /// Rest compression the spring must settle at with the mass shared by four wheels.
    float ExpectedCompression() const {
        // The spring pushes in proportion to the compression beyond its target position, so at
        // rest that excess equals the load divided by the stiffness. For 10000 kg each wheel
        // carries 24525 N, which at 245250 N/m adds 0.1 m to the target offset.
        return spec.spring.targetPosition * spec.suspensionDistance +
               spec.mass * 9.81f / 4.0f / spec.spring.spring;
    }
    // The vehicle starts above its rest height and drops onto its springs, so a test has to let
    // the world run before it reads settled values.
    Vehicle OnFlatGround() {
        Ground();
        return MakeVehicle(Vector3(0, 1.4f, 0), spec);
    }
};

// Four views of one balance must agree once the body is still: spring travel, sprung mass, contact
// force and the collider that was hit. An uneven share of the load would show in the per-wheel
// checks even if the body's height looked right.
TEST_F(WheelColliderTest, TenTonneBoxSettlesAtTheRestCompression) {
    Vehicle v = OnFlatGround();
    world.RunFor(5.0f);
    for (WheelCollider* w : v.wheels) {
        EXPECT_TRUE(w->isGrounded());
        EXPECT_NEAR(Compression(w), ExpectedCompression(), 0.003f);
        // Symmetric wheel positions give each wheel a quarter of the mass; the tolerance is 1 kg.
        EXPECT_NEAR(w->sprungMass(), spec.mass / 4.0f, 1.0f);
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_NEAR(hit.force, spec.mass * 9.81f / 4.0f, 50.0f);
        EXPECT_EQ(hit.collider.get(),
                  engine::GameObject::Find("Ground")->GetComponent<BoxCollider>());
        EXPECT_EQ(hit.normal, Vector3::up());
    }
    EXPECT_LT(v.body->velocity().magnitude(), 0.01f);
}

// The brakes must hold without creep: after three seconds to settle, less than 1 cm of drift is
// allowed over the next five, and the wheels must report exactly zero rpm rather than a small
// value.
TEST_F(WheelColliderTest, BrakedVehicleStandsStillOnATenPercentSlope) {
    const Quaternion tilt =
        Quaternion::AngleAxis(-std::atan(kSlope) * engine::Mathf::Rad2Deg, Vector3::right());
    StaticBox("Slope", Vector3(0, -0.5f, 0), Vector3(60, 1, 200), tilt);
    // The start offset is turned with the slope as well, so that the wheels meet the surface
    // squarely instead of one axle landing first.
    Vehicle v = MakeVehicle(tilt * Vector3(0, 1.4f, 0), spec, tilt);
    for (WheelCollider* w : v.wheels) w->brakeTorque = 8000.0f;
    world.RunFor(3.0f);
    const Vector3 settled = v.body->position();
    world.RunFor(5.0f);
    EXPECT_LT(Vector3::Distance(v.body->position(), settled), 0.01f);
    for (WheelCollider* w : v.wheels) EXPECT_EQ(w->rpm(), 0.0f);

    // Released, it rolls down the slope (toward −Z).
    for (WheelCollider* w : v.wheels) w->brakeTorque = 0.0f;
    // The body may have fallen asleep while parked. Waking it here keeps this test about rolling;
    // the next test covers waking through the brake change alone.
    v.body->WakeUp();
    world.RunFor(3.0f);
    EXPECT_LT(v.body->position().z, settled.z - 2.0f);
}

// Brake torque is a plain field on the wheel, and writing it does not touch the body. The
// simulation therefore has to notice the new value on a sleeping vehicle by itself, or the vehicle
// would hang on the slope after its brakes are released.
TEST_F(WheelColliderTest, ReleasingTheBrakesOfAVehicleAsleepOnASlopeLetsItRoll) {
    const Quaternion tilt =
        Quaternion::AngleAxis(-std::atan(kSlope) * engine::Mathf::Rad2Deg, Vector3::right());
    StaticBox("Slope", Vector3(0, -0.5f, 0), Vector3(60, 1, 200), tilt);
    Vehicle v = MakeVehicle(tilt * Vector3(0, 1.4f, 0), spec, tilt);
    for (WheelCollider* w : v.wheels) w->brakeTorque = 8000.0f;
    world.RunFor(6.0f);
    // Asserted, because a body that is still awake would roll on release and the test would pass
    // without proving anything.
    ASSERT_TRUE(v.body->IsSleeping());
    const Vector3 parked = v.body->position();
    // Easing the brakes while they still hold wakes it, but it stays parked.
    for (WheelCollider* w : v.wheels) w->brakeTorque = 7000.0f;
    world.RunFor(4.0f);
    EXPECT_LT(Vector3::Distance(v.body->position(), parked), 0.05f);
    // It has to be asleep again here, so that the full release below also starts from sleep.
    ASSERT_TRUE(v.body->IsSleeping());
    // Released without anything else touching the body.
    for (WheelCollider* w : v.wheels) w->brakeTorque = 0.0f;
    world.RunFor(3.0f);
    EXPECT_LT(v.body->position().z, parked.z - 2.0f);
}

// Fixes the sign convention: positive torque gives positive rpm, positive forward slip and travel
// toward +Z. With no steering, the sideways drift must stay within 1 cm.
TEST_F(WheelColliderTest, MotorTorqueDrivesTowardPlusZWithPositiveRpm) {
    Vehicle v = OnFlatGround();
    world.RunFor(1.0f);
    for (WheelCollider* w : v.wheels) w->motorTorque = 2000.0f;
    world.RunFor(3.0f);
    EXPECT_GT(v.body->position().z, 3.0f);
    EXPECT_NEAR(v.body->position().x, 0.0f, 0.01f);
    for (WheelCollider* w : v.wheels) {
        EXPECT_GT(w->rpm(), 0.0f);
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        // Traction needs a little slip, in the drive's direction.
        EXPECT_GT(hit.forwardSlip, 0.0f);
        EXPECT_LT(hit.forwardSlip, 0.1f);
    }
    // Rolling: the rim runs a few per cent ahead of the ground, as the reported slip says.
    WheelHit hit;
    ASSERT_TRUE(v.wheels[0]->GetGroundHit(hit));
    // Turns revolutions per minute into metres per second at the rim: times 2 pi, divided by 60,
    // times the radius. At 120 rpm and a radius of 0.5 m that is about 6.28 m/s.
    const float rimSpeed = v.wheels[0]->rpm() * 2.0f * engine::Mathf::PI / 60.0f * spec.radius;
    const float ground = v.body->velocity().z;
    // Slip is taken relative to the rim speed: a rim at 10 m/s over ground passing at 9.8 m/s
    // gives 0.02.
    EXPECT_NEAR((rimSpeed - ground) / rimSpeed, hit.forwardSlip, 0.005f);
}

// Moving the body and zeroing its velocity leaves the wheels' own spin alone. Without StopSpin the
// turning rims would push the vehicle forward again through friction.
TEST_F(WheelColliderTest, AVehiclePutDownAtRestWithItsSpinStoppedStaysThere) {
    Vehicle v = OnFlatGround();
    world.RunFor(1.0f);
    v.body->SetVelocity({0, 0, 10});
    world.RunFor(1.0f);
    // Makes sure there is real spin to stop; otherwise the check after StopSpin would mean
    // nothing.
    ASSERT_GT(v.wheels[0]->rpm(), 100.0f);

    // Keeps the settled height, so that the vehicle is not dropped again and only the spin could
    // move it.
    const Vector3 start(0, v.body->position().y, 0);
    v.body->SetPosition(start);
    v.body->SetVelocity(Vector3::zero());
    for (WheelCollider* w : v.wheels) {
        w->StopSpin();
        EXPECT_EQ(w->rpm(), 0.0f);
    }
    world.RunFor(2.0f);
    EXPECT_LT(std::fabs(v.body->position().z), 0.02f);
}

// At 30 m/s one 0.02 s step covers 0.6 m, so a cast started from the drawn pose instead of the
// simulated one would miss the expected point by far more than the 2 cm allowed.
TEST_F(WheelColliderTest, CastsStartFromTheSimulatedPoseOfAnInterpolatedBody) {
    Vehicle v = OnFlatGround();
    world.RunFor(1.0f);
    // Gliding fast with no grip along the road, so the body keeps its pitch and speed.
    for (WheelCollider* w : v.wheels) w->forwardFriction.stiffness = 0.0f;
    v.body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    v.body->SetVelocity({0, 0, 30});
    const float mountZ = v.wheels[0]->transform()->localPosition().z;
    int checked = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const double stepsBefore = world.clock().fixedTime;
        // Read before the frame runs, because the step casts from where the body stood when the
        // step began.
        const float startZ = v.body->position().z;
        world.RunFrames(1);  // 1/60 s against 0.02 s steps: the drawn pose lags the body
        // Frames are shorter than steps, so some frames run no step and leave an old hit behind.
        // Only frames in which the clock moved by one step are compared.
        if (std::abs(world.clock().fixedTime - stepsBefore - 0.02) > 1e-6) continue;  // one step
        WheelHit hit;
        ASSERT_TRUE(v.wheels[0]->GetGroundHit(hit));
        EXPECT_NEAR(hit.point.z, startZ + mountZ, 0.02f) << "frame " << frame;
        ++checked;
    }
    // Guards against a loop that skips nearly every frame and so passes without comparing
    // anything.
    EXPECT_GT(checked, 10);
}

TEST_F(WheelColliderTest, WheelsMovedOnTheirBodyCarryItFromWhereTheyAreNow) {
    Vehicle moved = OnFlatGround();
    Vehicle built = MakeVehicle(Vector3(20, 1.5f, 0), spec);
    for (WheelCollider* w : built.wheels) {
        engine::Transform* t = w->transform();
        t->SetLocalPosition(t->localPosition() - Vector3(0, 0.1f, 0));
    }
    world.RunFor(0.1f);
    // Lowered in small steps, as an animated suspension would: every step must show.
    for (int step = 0; step < 10; ++step) {
        for (WheelCollider* w : moved.wheels) {
            engine::Transform* t = w->transform();
            t->SetLocalPosition(t->localPosition() - Vector3(0, 0.01f, 0));
        }
        world.RunFor(0.02f);
    }
    world.RunFor(1.5f);
    EXPECT_NEAR(moved.body->position().y, built.body->position().y, 0.002f);
}

// Torque beyond the grip lets the rims run well ahead of the ground, yet sliding friction must
// still push the vehicle forward.
TEST_F(WheelColliderTest, WheelspinShowsAPositiveForwardSlip) {
    Vehicle v = OnFlatGround();
    world.RunFor(1.0f);
    for (WheelCollider* w : v.wheels) w->motorTorque = 60000.0f;  // far above what grip carries
    world.RunFor(0.5f);
    for (WheelCollider* w : v.wheels) {
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_GT(hit.forwardSlip, 0.3f);
    }
    EXPECT_GT(v.body->velocity().z, 0.5f);
}

TEST_F(WheelColliderTest, PositiveSteerAngleTurnsTowardPlusX) {
    Vehicle v = OnFlatGround();
    world.RunFor(1.0f);
    for (WheelCollider* w : v.wheels) w->motorTorque = 2000.0f;
    v.wheels[0]->steerAngle = 20.0f;
    v.wheels[1]->steerAngle = 20.0f;
    world.RunFor(4.0f);
    EXPECT_GT(v.body->position().x, 1.0f);
    const float heading = v.body->rotation().eulerAngles().y;
    EXPECT_GT(heading, 5.0f);
    // A turn to the left could read as, say, 340 degrees, which passes the lower bound; this upper
    // bound rejects it.
    EXPECT_LT(heading, 180.0f);
    WheelHit hit;
    ASSERT_TRUE(v.wheels[0]->GetGroundHit(hit));
    EXPECT_GT(hit.forwardDir.x, 0.0f);
    // The shown wheel turns with the steer, beyond the body's own heading.
    Vector3 centre;
    Quaternion pose;
    v.wheels[0]->GetWorldPose(centre, pose);
    // Measured on the wheel's right axis, because rolling turns the wheel about that axis and
    // leaves its direction alone. Unsteered it lies 90 degrees from the body's forward, so a steer
    // of 20 reads as 110, less 90.
    EXPECT_NEAR(Vector3::SignedAngle(v.body->transform()->forward(), pose * Vector3::right(),
                                     Vector3::up()) -
                    90.0f,
                20.0f, 0.5f);
}

TEST_F(WheelColliderTest, DisabledWheelsExertNoForce) {
    Vehicle v = OnFlatGround();
    for (WheelCollider* w : v.wheels) w->SetEnabled(false);
    world.RunFor(3.0f);
    // The box rests on its own collider.
    EXPECT_NEAR(v.body->position().y, spec.size.y * 0.5f, 0.05f);
    for (WheelCollider* w : v.wheels) {
        EXPECT_FALSE(w->isGrounded());
        WheelHit hit;
        EXPECT_FALSE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.point, Vector3::zero());
        EXPECT_FALSE(hit.collider);
    }
    // Enabled again, they lift it back onto its springs.
    for (WheelCollider* w : v.wheels) w->SetEnabled(true);
    world.RunFor(3.0f);
    for (WheelCollider* w : v.wheels) EXPECT_NEAR(Compression(w), ExpectedCompression(), 0.01f);
}

// The volume reaches up to 0.6 m, well into the path of the wheels, so a cast that accepted
// triggers would hit it before the ground.
TEST_F(WheelColliderTest, TriggerVolumeUnderTheWheelsDoesNotLiftThem) {
    BoxCollider* volume = StaticBox("Volume", Vector3(0, 0.3f, 0), Vector3(10, 0.6f, 12));
    volume->SetIsTrigger(true);
    Vehicle v = OnFlatGround();
    world.RunFor(4.0f);
    for (WheelCollider* w : v.wheels) {
        EXPECT_NEAR(Compression(w), ExpectedCompression(), 0.003f);
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider->gameObject()->name, "Ground");
    }
}

// The prop lies under the front wheels and the ramp under the rear ones, both 0.4 m high, so each
// way of filtering is tested by its own axle in a single run.
TEST_F(WheelColliderTest, CastsSkipExcludedAndSeparatedLayers) {
    engine::LayerMask::SetLayerName(9, "TestWheels");
    engine::LayerMask::SetLayerName(10, "TestProps");
    engine::LayerMask::SetLayerName(11, "TestRamps");
    // A prop that excludes the wheel layer, and a ramp the matrix separates from wheels.
    BoxCollider* prop = StaticBox("Prop", Vector3(0, 0.2f, 3), Vector3(4, 0.4f, 1));
    prop->gameObject()->SetLayer(10);
    prop->SetExcludeLayers(engine::LayerMask::Of(9));
    BoxCollider* ramp = StaticBox("Ramp", Vector3(0, 0.2f, -3), Vector3(4, 0.4f, 1));
    ramp->gameObject()->SetLayer(11);
    engine::Physics::IgnoreLayerCollision(9, 11);
    Vehicle v = OnFlatGround();
    for (WheelCollider* w : v.wheels) w->gameObject()->SetLayer(9);
    world.RunFor(4.0f);
    for (WheelCollider* w : v.wheels) {
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider->gameObject()->name, "Ground");
    }
    // The wheel's own exclusions work the same way.
    engine::Physics::IgnoreLayerCollision(9, 11, false);
    for (WheelCollider* w : v.wheels) w->SetExcludeLayers(engine::LayerMask::Of(11));
    world.RunFor(0.1f);
    WheelHit rear;
    ASSERT_TRUE(v.wheels[2]->GetGroundHit(rear));
    EXPECT_EQ(rear.collider->gameObject()->name, "Ground");
}

TEST_F(WheelColliderTest, AWheelNeverStandsOnItsOwnVehicle) {
    Vehicle v = OnFlatGround();
    // A collider of the vehicle right under a wheel.
    GameObject* skid = GameObject::Create("Skid", v.body->transform());
    skid->transform()->SetLocalPosition(Vector3(-1.1f, -1.0f, 3.0f));
    skid->AddComponent<BoxCollider>()->SetSize(Vector3(0.3f, 0.1f, 0.3f));
    world.RunFor(2.0f);
    WheelHit hit;
    ASSERT_TRUE(v.wheels[0]->GetGroundHit(hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "Ground");
}

// A NaN torque on one wheel must not spread: position, velocity and rpm all have to stay finite
// afterwards.
TEST_F(WheelColliderTest, NonFiniteTorqueIsDroppedWithAnErrorLine) {
    Vehicle v = OnFlatGround();
    world.RunFor(1.0f);
    v.wheels[0]->motorTorque = std::numeric_limits<float>::quiet_NaN();
    world.RunFor(1.0f);
    EXPECT_TRUE(
        log.Contains("WheelCollider on Wheel has a non-finite value; its forces are dropped"));
    EXPECT_TRUE(Vector3::IsFinite(v.body->position()));
    EXPECT_TRUE(Vector3::IsFinite(v.body->velocity()));
    EXPECT_TRUE(std::isfinite(v.wheels[0]->rpm()));
}

// Half a second of falling from 50 m covers little more than a metre, so no wheel gets near any
// surface.
TEST_F(WheelColliderTest, AirborneWheelReportsADefaultHit) {
    Vehicle v = MakeVehicle(Vector3(0, 50, 0), spec);
    v.wheels[0]->motorTorque = 100.0f;
    world.RunFor(0.5f);
    WheelHit hit;
    EXPECT_FALSE(v.wheels[0]->GetGroundHit(hit));
    EXPECT_EQ(hit.point, Vector3::zero());
    EXPECT_FALSE(hit.collider);
    EXPECT_FALSE(v.wheels[0]->isGrounded());
    EXPECT_GT(v.wheels[0]->rpm(), 0.0f);  // spins up freely
    // Fully extended in the air.
    EXPECT_NEAR(Compression(v.wheels[1]), 0.0f, 1e-4f);
}

TEST_F(WheelColliderTest, WheelsWithoutBodyReportOnce) {
    GameObject* go = GameObject::Create("Loose");
    go->AddComponent<WheelCollider>();
    world.RunFrames(3);
    // The wheel complains once, not again on every frame or step.
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(
        log.Contains("WheelCollider on Loose has no Rigidbody among its parents; it does nothing"));
}

TEST_F(WheelColliderTest, SubstepsAreSharedByTheVehicle) {
    Vehicle v = OnFlatGround();
    // A count of zero is refused and logged. The valid call that follows goes through one wheel,
    // and all four must still settle at the usual compression.
    v.wheels[0]->ConfigureVehicleSubsteps(5.0f, 0, 6);
    EXPECT_TRUE(
        log.Contains("ConfigureVehicleSubsteps needs a finite threshold and at least one sub-step; "
                     "ignored on Wheel"));
    v.wheels[0]->ConfigureVehicleSubsteps(5.0f, 9, 6);
    world.RunFor(3.0f);
    for (WheelCollider* w : v.wheels) EXPECT_NEAR(Compression(w), ExpectedCompression(), 0.003f);
}

enum class Substeps { Default, ConfiguredThenWheelAdded, WheelAddedThenConfigured };

// A driving vehicle that gains a fifth wheel under its middle once it is under way.
std::vector<float> DriveWithAddedWheel(Substeps order) {
    engine::World world;
    Ground();
    Vehicle v = MakeVehicle(Vector3(0, 1.4f, 0));
    for (WheelCollider* w : v.wheels) w->motorTorque = 1500.0f;
    world.RunFor(0.2f);
    // Both counts are 1, so the result does not depend on which side of the threshold speed the
    // vehicle is.
    auto configure = [&] { v.wheels[0]->ConfigureVehicleSubsteps(100.0f, 1, 1); };
    auto addWheel = [&] {
        GameObject* go = GameObject::Create("Wheel", v.body->transform());
        go->transform()->SetLocalPosition(Vector3(0, -0.75f, 0));
        auto* w = go->AddComponent<WheelCollider>();
        w->suspensionSpring = v.wheels[0]->suspensionSpring;
        w->mass = v.wheels[0]->mass;
        w->motorTorque = 1500.0f;
        return w;
    };
    WheelCollider* added = nullptr;
    if (order == Substeps::ConfiguredThenWheelAdded) configure();
    added = addWheel();
    if (order == Substeps::WheelAddedThenConfigured) configure();
    world.RunFor(2.0f);
    const Vector3 p = v.body->position(), vel = v.body->velocity();
    return {p.x, p.y, p.z, vel.x, vel.y, vel.z, added->rpm()};
}

// The two orders must match to the last bit, which works because the same scene stepped the same
// way gives the same floats. The unconfigured run has to differ, or the equality would hold even
// if the setting were ignored.
TEST(WheelSubstepsTest, AWheelAddedAfterTheCallFollowsTheVehiclesSubsteps) {
    const auto before = DriveWithAddedWheel(Substeps::ConfiguredThenWheelAdded);
    const auto after = DriveWithAddedWheel(Substeps::WheelAddedThenConfigured);
    const auto unconfigured = DriveWithAddedWheel(Substeps::Default);
    EXPECT_EQ(before, after);
    EXPECT_NE(after, unconfigured);  // the sub-steps make a difference here
}

// The curve climbs from zero to its peak at slip 0.4, falls to its end value at 0.8 and stays
// there, all scaled by the stiffness of 2. Halfway up, at 0.2, it gives 2 * (2 * 0.5 - 0.5 * 0.5)
// = 1.5. Negative slip gives the same value as positive.
TEST(WheelFrictionCurveTest, PassesThroughItsPointsAndIsFlatBeyond) {
    const WheelFrictionCurve c{0.4f, 1.0f, 0.8f, 0.5f, 2.0f};
    struct {
        float slip, value;
    } cases[] = {{0.0f, 0.0f}, {0.4f, 2.0f}, {-0.4f, 2.0f},
                 {0.8f, 1.0f}, {3.0f, 1.0f}, {0.2f, 1.5f}};
    for (const auto& k : cases) EXPECT_NEAR(c.Evaluate(k.slip), k.value, 1e-5f) << k.slip;
    // The rise starts at twice the straight-line slope: 2 * 2 * 1 / 0.4 = 10. It flattens to 0 at
    // the peak.
    EXPECT_NEAR(c.Slope(0.0f), 2.0f * 2.0f * 1.0f / 0.4f, 1e-4f);
    EXPECT_NEAR(c.Slope(0.4f), 0.0f, 1e-5f);
    EXPECT_LT(c.Slope(0.6f), 0.0f);
    EXPECT_EQ(c.Slope(1.0f), 0.0f);
    const WheelFrictionCurve none{0.4f, 1.0f, 0.8f, 0.5f, 0.0f};
    EXPECT_EQ(none.Evaluate(0.4f), 0.0f);
}

}  // namespace
