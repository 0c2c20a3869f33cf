// Whether a trigger meets a collider is told by their shapes' overlap: boxes at any angle,
// spheres, the children of a body, and shapes that take the full contact test.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace physics_test;

namespace {

class TriggerOverlapTest : public testing_support::WorldTest {
  protected:
    // The cart in the second test is a dynamic body; without gravity it stays level with the zone
    // and moves along x only.
    void SetUp() override { engine::Physics::SetGravity(Vector3::zero()); }
    void Step() { world.System<engine::PhysicsWorld>().FixedStep(0.02f); }

    /// A sensor carried by a kinematic body, as a car carries its own.
    template <class Shape>
    Shape* Sensor(Vector3 position, Quaternion rotation) {
        GameObject* go = GameObject::Create("Sensor");
        go->transform()->SetPositionAndRotation(position, rotation);
        // Kinematic, so nothing it meets can shift it from the offset under test.
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto* shape = go->AddComponent<Shape>();
        // Set before any step runs, so the shape is never simulated as solid.
        shape->SetIsTrigger(true);
        return shape;
    }
};

Quaternion Turn(float degrees, Vector3 axis) {
    return Quaternion::AngleAxis(degrees, axis);
}

// A unit sensor against a unit box still at the origin of its own patch of the world.
TEST_F(TriggerOverlapTest, ShapesMeetWhereTheyOverlapAndNotAcrossAGap) {
    // Half the diagonal of a unit square, 0.707 m: how far a box turned by 45 degrees reaches,
    // against 0.5 m for one that is not turned.
    const float corner = std::sqrt(0.5f);           // m from a unit box's centre to its side edge
    // About 0.289 m on each axis makes a distance of 0.5 m, the sphere's radius. Scaled by 0.88
    // the centre is 0.44 m from the corner, 6 cm in; scaled by 1.1 it is 0.55 m, 5 cm off.
    const float diagonal = 0.5f / std::sqrt(3.0f);  // m along each axis per 0.5 m of diagonal
    struct Case {
        const char* what;
        bool sphere;  ///< the sensor is a sphere of 0.5 m (else a unit box)
        bool stillSphere;
        Vector3 offset;
        Quaternion sensorTurn, stillTurn;
        bool meets;
    };
    const Quaternion none = Quaternion::identity();
    // Two of the gaps defeat simpler tests. The sphere off the corner still overlaps the box's
    // bounds, as 0.32 m per axis is less than its radius. The crossed edges 3 cm apart are
    // separated along no face normal of either box, only along the direction at right angles to
    // both edges.
    const std::vector<Case> cases = {
        {"faces 2 cm apart", false, false, {1.02f, 0, 0}, none, none, false},
        {"faces 2 cm into each other", false, false, {0.98f, 0, 0}, none, none, true},
        {"an edge turned 45 degrees, 3 cm in",
         false,
         false,
         {0.5f + corner - 0.03f, 0, 0},
         Turn(45, Vector3::up()),
         none,
         true},
        {"an edge turned 45 degrees, 3 cm short",
         false,
         false,
         {0.5f + corner + 0.03f, 0, 0},
         Turn(45, Vector3::up()),
         none,
         false},
        {"crossed edges 3 cm in",
         false,
         false,
         {0, 2 * corner - 0.03f, 0},
         Turn(45, Vector3::right()),
         Turn(45, Vector3::forward()),
         true},
        {"crossed edges 3 cm apart",
         false,
         false,
         {0, 2 * corner + 0.03f, 0},
         Turn(45, Vector3::right()),
         Turn(45, Vector3::forward()),
         false},
        {"a sphere 2 cm into a face", true, false, {0.98f, 0, 0}, none, none, true},
        {"a sphere 5 cm off a face", true, false, {1.05f, 0, 0}, none, none, false},
        {"a sphere 6 cm into a corner", true, false,
         Vector3(0.5f, 0.5f, 0.5f) + Vector3::one() * (diagonal * 0.88f), none, none, true},
        {"a sphere 5 cm off a corner", true, false,
         Vector3(0.5f, 0.5f, 0.5f) + Vector3::one() * (diagonal * 1.1f), none, none, false},
        {"spheres 2 cm into each other", true, true, {0.98f, 0, 0}, none, none, true},
        {"spheres 2 cm apart", true, true, {1.02f, 0, 0}, none, none, false},
    };
    std::vector<Recorder*> recorders;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& k = cases[i];
        // Cases share one world, so 100 m between them keeps each sensor away from every other
        // case's box or sphere.
        const Vector3 origin(100.0f * static_cast<float>(i), 0, 0);
        GameObject* still = GameObject::Create("Still");
        still->transform()->SetPositionAndRotation(origin, k.stillTurn);
        if (k.stillSphere) {
            still->AddComponent<engine::SphereCollider>();
        } else {
            still->AddComponent<BoxCollider>();
        }
        // The recorder sits on the still object, so it hears about its own sensor only, even
        // though all sensors have the same name.
        recorders.push_back(still->AddComponent<Recorder>());
        if (k.sphere) {
            Sensor<engine::SphereCollider>(origin + k.offset, k.sensorTurn);
        } else {
            Sensor<BoxCollider>(origin + k.offset, k.sensorTurn);
        }
    }
    Step();
    // The first step raises Enter and the second Stay. With exactly two steps each count is 1 for
    // a meeting pair, so a repeated Enter or a Stay in the first step would fail.
    Step();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(recorders[i]->Count("TriggerEnter:Sensor"), cases[i].meets ? 1 : 0)
            << cases[i].what;
        EXPECT_EQ(recorders[i]->Count("TriggerStay:Sensor"), cases[i].meets ? 1 : 0)
            << cases[i].what;
    }
}

TEST_F(TriggerOverlapTest, EachChildOfABodyMeetsTheTriggerOnItsOwnAndLayersStillApply) {
    BoxCollider* zone = StaticBox("Zone", Vector3(2, 0, 0), Vector3(1, 1, 1));
    zone->SetIsTrigger(true);
    auto* heard = zone->gameObject()->AddComponent<Recorder>();
    GameObject* cart = GameObject::Create("Cart");
    auto add = [&](const char* name, Vector3 at) {
        GameObject* part = GameObject::Create(name, cart->transform());
        part->transform()->SetLocalPosition(at);
        part->AddComponent<BoxCollider>();
        return part;
    };
    add("Left", Vector3(-2, 0, 0));
    add("Right", Vector3(2, 0, 0));
    // Hidden overlaps the zone just as Right does, so only the ignored layer pair can keep it
    // silent.
    GameObject* hidden = add("Hidden", Vector3(2, 0.2f, 0));
    const int ghosts = 9;
    hidden->SetLayer(ghosts);
    zone->gameObject()->SetLayer(10);
    world.System<engine::PhysicsWorld>().IgnoreLayerCollision(ghosts, 10, true);
    // Added last, so the body has to gather colliders that already exist on its children.
    cart->AddComponent<Rigidbody>();
    Step();
    EXPECT_EQ(heard->Count("TriggerEnter:Right"), 1);
    EXPECT_EQ(heard->Count("TriggerEnter:Left"), 0);
    EXPECT_EQ(heard->Count("TriggerEnter:Hidden"), 0);
    // The cart rolls on until only its left end lies in the zone.
    cart->GetComponent<Rigidbody>()->SetVelocity(Vector3(50, 0, 0));
    // At 50 m/s the cart moves 1 m per step. After four steps Left has gone from −2 to 2, the
    // zone's centre, and Right from 2 to 6, well clear of it.
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(heard->Count("TriggerExit:Right"), 1);
    EXPECT_EQ(heard->Count("TriggerEnter:Left"), 1);
}

TEST_F(TriggerOverlapTest, ShapesBeyondBoxesAndSpheresStillMeetTheTrigger) {
    GameObject* post = GameObject::Create("Post");
    auto* capsule = post->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(2.0f);
    auto* heard = post->AddComponent<Recorder>();
    // The sensor's near face is at 0.75 − 0.5 = 0.25 m, 5 cm inside the capsule's radius of 0.3 m.
    Sensor<BoxCollider>(Vector3(0.75f, 0, 0), Quaternion::identity());
    Step();
    EXPECT_EQ(heard->Count("TriggerEnter:Sensor"), 1);
}

}  // namespace
