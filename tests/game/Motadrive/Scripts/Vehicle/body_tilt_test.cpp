/*
 * Checks that the body leans with the wheels' sideways slip and that the objects meant to lean are
 * tied to a moving anchor. The tilt part turns slip into a target angle in FixedUpdate and eases
 * its anchor toward it in Update. Targets are first listed on the anchor, and CheckParentConsts
 * then builds the ties. Joints of detachable parts are moved from the car's body to a body in
 * between.
 */
#include <gtest/gtest.h>

#include <limits>

#include "../VehicleTestSupport.h"

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Layers.h"

#include "Motadrive/Scripts/Vehicle/MOTA_AeroDynamics.h"
#include "Motadrive/Scripts/Vehicle/MOTA_BodyTilt.h"
#include "Motadrive/Scripts/Vehicle/MOTA_BodyTilt_Anchor.h"
#include "Motadrive/Scripts/Vehicle/MOTA_DetachablePart.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Motadrive/Scripts/Vehicle/MOTA_ParentConst.h"

using namespace engine;

namespace {

class BodyTiltTest : public vehicle_test::VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        car = MakeFloatingVehicle();
        // This is the car's only wheel, so the slip a test writes to it decides the roll by
        // itself.
        wheel = vehicle_test::AddWheel(car->transform(), {0.8f, 0.0f, 1.0f});
        GameObject* holder = GameObject::Create("Addons", car->transform());
        holder->AddComponent<MOTA_OtherAddons>();
        tilt = vehicle_test::AddPart<MOTA_BodyTilt>(holder->transform(), "Tilt");
    }
    MOTA_CarController* car = nullptr;
    MOTA_WheelCollider* wheel = nullptr;
    MOTA_BodyTilt* tilt = nullptr;
};

TEST_F(BodyTiltTest, TheRollFollowsTheSidewaysSlipWithinItsLimit) {
    struct Case {
        float slip, multiplier, roll;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The roll is -2 degrees per unit of slip, limited to 2 either way: 2.5 would give -5 and
    // stops at -2. NaN has to become 0, because it would pass through a plain limit and spoil the
    // anchor's rotation.
    const Case cases[] = {{0.5f, 1.0f, -1.0f},
                          {2.5f, 1.0f, -2.0f},
                          {-3.0f, 1.0f, 2.0f},
                          {0.5f, 0.0f, 0.0f},
                          {nan, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        wheel->wheelSlipAmountSideways = c.slip;
        tilt->tiltMultiplier = c.multiplier;
        tilt->FixedUpdate();
        EXPECT_FLOAT_EQ(tilt->currentAngle.x, c.roll) << c.slip;
        EXPECT_FLOAT_EQ(tilt->currentAngle.y, 0.0f);
    }
}

TEST_F(BodyTiltTest, TheAnchorReachesTheRollInOneLongFrameAndReloadStandsItUp) {
    wheel->wheelSlipAmountSideways = 0.5f;
    tilt->FixedUpdate();
    // The long frame sets the delta time that the Update call below uses, enough for the easing to
    // come within 0.1 degree of the target.
    world.Frame(0.25f);
    tilt->FixedUpdate();  // the frame's own steps read the wheel again
    tilt->Update();
    Transform* anchor = tilt->Anchor()->transform();
    EXPECT_EQ(anchor->parent(), tilt->transform());
    // The roll held in currentAngle.x is applied around the anchor's Z axis, the vehicle's length.
    EXPECT_LT(Quaternion::Angle(anchor->localRotation(), Quaternion::Euler(0.0f, 0.0f, -1.0f)),
              0.1f);
    tilt->SetEnabled(false);
    // Disabling sets the anchor upright at once, without easing.
    EXPECT_EQ(anchor->localRotation(), Quaternion::identity());
}

TEST_F(BodyTiltTest, TargetsAreListedOnceAndTiedOnce) {
    MOTA_BodyTilt_Anchor* anchor = tilt->Anchor();
    GameObject* body = GameObject::Create("Body", car->transform());
    EXPECT_TRUE(anchor->AddTarget(body->transform()));
    // A repeated target is refused, so one object can't be tied twice.
    EXPECT_FALSE(anchor->AddTarget(body->transform()));
    EXPECT_EQ(anchor->targetTransforms.size(), 1u);
    EXPECT_TRUE(anchor->AddComponentTarget(wheel));
    // True means that new ties were made. The second call below finds every target tied and
    // returns false.
    EXPECT_TRUE(anchor->CheckParentConsts());
    Transform* middle = body->transform()->parent();
    // A plain transform gets a new parent placed between it and the car, and that parent carries
    // the constraint. The wheel, added as a component target, carries it on its own object.
    EXPECT_EQ(middle->gameObject()->name, "ParentConstraint_Body");
    EXPECT_EQ(middle->parent(), car->transform());
    EXPECT_NE(middle->GetComponent<MOTA_ParentConst>(), nullptr);
    EXPECT_NE(wheel->GetComponent<MOTA_ParentConst>(), nullptr);
    EXPECT_FALSE(anchor->CheckParentConsts());
    EXPECT_TRUE(anchor->RemoveTarget(body->transform()));
    EXPECT_FALSE(anchor->RemoveTarget(body->transform()));
}

TEST_F(BodyTiltTest, TheAnchorStandsAtTheCentreOfMassWhereverItMoves) {
    // Without an aerodynamics part the anchor stays where it was made.
    EXPECT_EQ(tilt->Anchor()->transform()->localPosition(), Vector3::zero());
    auto* aero = vehicle_test::AddPart<MOTA_AeroDynamics>(car->transform(), "Aero");
    Transform* com = GameObject::Create("COM", aero->transform())->transform();
    // Two positions are tried with no frame between them, so an anchor that copied the centre of
    // mass once would fail on the second.
    for (const Vector3& at : {Vector3(0.0f, 0.6f, -0.3f), Vector3(0.2f, 0.4f, 1.0f)}) {
        com->SetLocalPosition(at);
        EXPECT_LT(Vector3::Distance(tilt->Anchor()->transform()->position(), com->position()),
                  1e-5f);
    }
    world.Frame();  // the frame's read moves it too
    EXPECT_LT(Vector3::Distance(tilt->Anchor()->transform()->position(), com->position()), 1e-5f);
}

TEST_F(BodyTiltTest, ADetachablePartHangsOnItsTiedObjectInItsOwnLayer) {
    const int layer = 10;
    // The layer is looked up by its name from the settings, so it must be named before the ties
    // are built.
    LayerMask::SetLayerName(layer, settings->MOTADetachablePartLayer);
    GameObject* door = GameObject::Create("Door", car->transform());
    GameObject* panel = GameObject::Create("Panel", door->transform());
    // The inactive panel shows that the layer also reaches children that are switched off.
    panel->SetActive(false);
    auto* doorBody = door->AddComponent<Rigidbody>();
    doorBody->SetInterpolation(RigidbodyInterpolation::Interpolate);
    auto* hinge = door->AddComponent<ConfigurableJoint>();
    // The door starts out jointed to the car itself; tying must move this end to the object in
    // between.
    hinge->connectedBody = car->Rigid();
    door->AddComponent<MOTA_DetachablePart>();
    GameObject* plain = GameObject::Create("Mirror", car->transform());

    MOTA_BodyTilt_Anchor* anchor = tilt->Anchor();
    anchor->AddTarget(door->transform());
    anchor->AddTarget(plain->transform());
    ASSERT_TRUE(anchor->CheckParentConsts());

    Transform* middle = door->transform()->parent();
    ASSERT_EQ(middle->gameObject()->name, "ParentConstraint_Door");
    auto* middleBody = middle->GetComponent<Rigidbody>();
    ASSERT_NE(middleBody, nullptr);
    auto* lock = middle->GetComponent<ConfigurableJoint>();
    ASSERT_NE(lock, nullptr);
    // The chain becomes car, locked joint, middle body, hinge, door. The middle body is held to
    // the car by the lock, and the door swings from it.
    EXPECT_EQ(lock->connectedBody.get(), car->Rigid());
    EXPECT_EQ(lock->angularYMotion, ConfigurableJointMotion::Locked);
    EXPECT_EQ(hinge->connectedBody.get(), middleBody);
    EXPECT_EQ(hinge->projectionMode, JointProjectionMode::PositionAndRotation);
    EXPECT_FLOAT_EQ(hinge->projectionAngle, 0.0f);
    EXPECT_FLOAT_EQ(hinge->projectionDistance, 0.0f);
    EXPECT_FLOAT_EQ(hinge->connectedMassScale, 0.0f);
    // Interpolation set on the door above has to be switched off when it is tied.
    EXPECT_EQ(doorBody->interpolation(), RigidbodyInterpolation::None);
    for (GameObject* object : {middle->gameObject(), door, panel})
        EXPECT_EQ(object->layer(), layer) << object->name;

    // A plain object keeps its layer; its tied object still gets its locked body.
    Transform* plainMiddle = plain->transform()->parent();
    EXPECT_EQ(plain->layer(), 0);
    EXPECT_EQ(plainMiddle->gameObject()->layer(), 0);
    EXPECT_NE(plainMiddle->GetComponent<Rigidbody>(), nullptr);
    // With the layer named, nothing in the log may mention a layer.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("layer"), std::string::npos) << line.text;
}

}  // namespace
