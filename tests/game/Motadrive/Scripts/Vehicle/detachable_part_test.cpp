/*
 * Checks a detachable door through its whole life: locked at start, loosened by impacts, broken
 * off, hidden after a delay and hung back by a repair. The fixture joins the door to a floating
 * vehicle with a configurable joint, and the tests call the part's collision, update and repair
 * methods directly, running the world only where time or physics matters. The last two tests build
 * doors without a joint or without a connected body, which the part answers by disabling itself.
 */
#include <gtest/gtest.h>

#include "../VehicleTestSupport.h"
#include "engine/core/World.h"
#include "engine/physics/ConfigurableJoint.h"

#include "Motadrive/Scripts/Vehicle/MOTA_DetachablePart.h"

using namespace engine;
using vehicle_test::VehicleTest;
using Motion = ConfigurableJointMotion;

namespace {

/// A door hinged on its vehicle's body, authored to swing about Y once weakened.
class DetachablePartTest : public VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        hub = MakeFloatingVehicle();
        // Parts made inside a BuildScope wake when it closes, so the door first looks at its joint
        // after AddDoor has filled in the connected body and the limits.
        BuildScope authoring;
        door = AddDoor(true, true);
    }
    MOTA_DetachablePart* AddDoor(bool withJoint, bool withBody) {
        GameObject* object = GameObject::Create("Door", hub->transform());
        object->transform()->SetLocalPosition({1.2f, 1.0f, 2.0f});
        object->transform()->SetLocalEulerAngles({0.0f, 10.0f, 0.0f});
        object->AddComponent<BoxCollider>();
        // Gravity is off, so the door moves only through what a test gives it: a position, a
        // velocity or a torque.
        object->AddComponent<Rigidbody>()->SetUseGravity(false);
        if (withJoint) {
            auto* hinge = object->AddComponent<ConfigurableJoint>();
            if (withBody) hinge->connectedBody = hub->GetComponent<Rigidbody>();
            hinge->xMotion = hinge->yMotion = hinge->zMotion = Motion::Locked;
            hinge->angularXMotion = hinge->angularZMotion = Motion::Locked;
            // About Y the joint is authored as limited to 60 degrees. The part locks this axis too
            // when it starts and must remember the authored setting, both for loosening and for
            // rebuilding the joint after a repair.
            hinge->angularYMotion = Motion::Limited;
            hinge->angularYLimit.limit = 60.0f;
        }
        auto* part = object->AddComponent<MOTA_DetachablePart>();
        part->partType = MOTA_DetachablePart::DetachablePartType::Door;
        return part;
    }
    // Puts the three linear and three angular motions into one array, so a single comparison with
    // All() covers every axis.
    static std::array<Motion, 6> Motions(const ConfigurableJoint& j) {
        return {j.xMotion,        j.yMotion,        j.zMotion,
                j.angularXMotion, j.angularYMotion, j.angularZMotion};
    }
    static std::array<Motion, 6> All(Motion m) { return {m, m, m, m, m, m}; }
    MOTA_CarController* hub = nullptr;
    MOTA_DetachablePart* door = nullptr;
};

TEST_F(DetachablePartTest, ImpactsLoosenThePartThenItFallsOffAndVanishes) {
    ASSERT_TRUE(door->enabled());
    EXPECT_EQ(Motions(*door->Joint()), All(Motion::Locked)) << "locked at start";
    // An impulse of 10 costs 50 strength, five per unit. The first hit brings 100 to the loose
    // point of 50, where only the authored swing opens; the second reaches 0, which frees all axes
    // and detaches the door from its parent.
    door->OnCollision(10.0f);  // 100 - 50 = the loose point
    EXPECT_FALSE(door->broken);
    EXPECT_EQ(door->Joint()->angularYMotion, Motion::Limited) << "swings as authored";
    EXPECT_EQ(door->Joint()->xMotion, Motion::Locked);
    door->OnCollision(10.0f);
    EXPECT_TRUE(door->broken);
    EXPECT_EQ(Motions(*door->Joint()), All(Motion::Free));
    EXPECT_EQ(door->transform()->parent(), nullptr);
    door->OnCollision(10.0f);
    EXPECT_FLOAT_EQ(door->strength, 0.0f) << "a part that came off takes no more";
    // 4.9 s and then 0.2 s more bracket the delay: the door is still active at 4.9 s and inactive
    // by 5.1 s. It is deactivated, not destroyed, so a repair can bring it back.
    world.RunFor(4.9f);
    EXPECT_TRUE(door->gameObject()->activeSelf());
    world.RunFor(0.2f);
    EXPECT_FALSE(door->gameObject()->activeSelf());
}

TEST_F(DetachablePartTest, ARepairHangsThePartBackLockedAtItsAuthoredPose) {
    // One impulse of 30 would cost 150, more than the full 100, so a single blow takes the door
    // off without a loose stage.
    door->OnCollision(30.0f);
    door->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    world.RunFor(5.1f);
    ASSERT_FALSE(door->gameObject()->activeSelf());
    // With the joint gone, the repair has to create a new one from the properties recorded at the
    // start. The 60 degree limit checked below can come only from that record.
    Object::DestroyImmediate(door->Joint());  // torn away as well
    door->OnRepair();
    EXPECT_TRUE(door->gameObject()->activeSelf());
    EXPECT_FALSE(door->broken);
    EXPECT_FLOAT_EQ(door->strength, 100.0f);
    EXPECT_EQ(door->transform()->parent(), hub->transform());
    EXPECT_EQ(door->transform()->localPosition(), Vector3(1.2f, 1.0f, 2.0f));
    EXPECT_EQ(door->transform()->localRotation(), Quaternion::Euler(0.0f, 10.0f, 0.0f));
    ConfigurableJoint* hinge = door->Joint();
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(hinge->connectedBody.get(), hub->GetComponent<Rigidbody>());
    // The rebuilt joint is locked on all axes, as at the start, even though Y was authored as
    // limited; the door swings again only after new damage.
    EXPECT_EQ(Motions(*hinge), All(Motion::Locked));
    EXPECT_FLOAT_EQ(hinge->angularYLimit.limit, 60.0f);
    EXPECT_EQ(hinge->projectionMode, JointProjectionMode::PositionAndRotation);
    world.RunFor(0.1f);
    EXPECT_EQ(door->Rigid()->interpolation(), RigidbodyInterpolation::None);
}

TEST_F(DetachablePartTest, ALoosePartIsTurnedByItsSpeedOnlyWhenATorqueIsAuthored) {
    // 40 is below the loose point of 50, so Update treats the door as loose without a collision
    // having happened.
    door->strength = 40.0f;
    MOTA_Joint::LoosePart(door->Joint());  // nothing but the torque turns it
    door->Rigid()->SetVelocity({0.0f, 0.0f, 5.0f});
    door->Update();
    world.RunFor(0.02f);
    EXPECT_EQ(door->Rigid()->angularVelocity(), Vector3::zero());
    door->addTorqueAfterLoose = {0.0f, 1.0f, 0.0f};
    // The speed is set again so that both halves begin with the same 5 m/s along z; the authored
    // torque is then the only difference between them.
    door->Rigid()->SetVelocity({0.0f, 0.0f, 5.0f});
    door->Update();
    world.RunFor(0.02f);
    EXPECT_NE(door->Rigid()->angularVelocity(), Vector3::zero());
}

TEST_F(DetachablePartTest, APartWithoutJointWarnsAndARepairLeavesItWhereItIs) {
    MOTA_DetachablePart* bare = nullptr;
    {
        BuildScope authoring;
        bare = AddDoor(false, false);
    }
    EXPECT_FALSE(bare->enabled());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Configurable Joint not found for Door!"));
    bare->strength = 20.0f;
    bare->OnRepair();
    // Strength is restored even for a part that disabled itself, but no joint is created and the
    // parent and position stay as they were.
    EXPECT_FLOAT_EQ(bare->strength, 100.0f);
    EXPECT_EQ(bare->Joint(), nullptr) << "no joint pinning it to the world";
    EXPECT_EQ(bare->transform()->parent(), hub->transform());
    EXPECT_EQ(bare->transform()->localPosition(), Vector3(1.2f, 1.0f, 2.0f));
}

TEST_F(DetachablePartTest, AJointOnNoBodyIsAnErrorAndThePartSkips) {
    MOTA_DetachablePart* unhinged = nullptr;
    {
        BuildScope authoring;
        unhinged = AddDoor(true, false);
    }
    EXPECT_FALSE(unhinged->enabled());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "MOTA_DetachablePart on Door needs a rigid body and a joint connected "
                             "to its vehicle's body; the part is left as it is."));
    // Nothing was recorded from the unusable joint, so there are no stored properties from which a
    // joint could later be rebuilt.
    EXPECT_FALSE(unhinged->jointProperties.taken);
}

}  // namespace
