/*
 * Sends rays, lines, spheres and overlap tests into a small row of boxes and checks which collider
 * is found and at what distance. The fixture puts four unit boxes along +Z that differ in layer
 * and trigger flag, so the name of the box hit tells which filter was applied. A second group of
 * tests moves, resizes or removes colliders and asks again, because a query sees a changed
 * transform only after a step, an explicit sync or with automatic syncing on. Expected distances
 * are measured to the near face, half a metre before a unit box's centre.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "PhysicsScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace physics_test;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;

namespace {

class QueriesTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        engine::LayerMask::SetLayerName(13, "TestRoad");
        // Boxes along +Z at 5, 10 (trigger), 15 (Ignore Raycast) and 20 (layer 13).
        near_ = StaticBox("Near", Vector3(0, 0, 5), Vector3::one());
        trigger_ = StaticBox("Trigger", Vector3(0, 0, 10), Vector3::one());
        trigger_->SetIsTrigger(true);
        hidden_ = StaticBox("Hidden", Vector3(0, 0, 15), Vector3::one());
        hidden_->gameObject()->SetLayer(2);
        road_ = StaticBox("Road", Vector3(0, 0, 20), Vector3::one());
        road_->gameObject()->SetLayer(13);
    }
    // Plain pointers to components that belong to their objects; a test that destroys one must not
    // use its pointer afterwards.
    BoxCollider *near_, *trigger_, *hidden_, *road_;
};

TEST_F(QueriesTest, RaycastFindsTheNearestHitWithItsRecord) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider.get(), near_);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_EQ(hit.point, Vector3(0, 0, 4.5f));
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    EXPECT_EQ(hit.transform.get(), near_->transform());
    EXPECT_FALSE(hit.rigidbody);
    // The face is at 4.5, so a ray of 4 m ends short of it.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3(0, 0, 1), 4.0f));
    // A zero direction is a miss.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::zero()));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3(0, 0, -1)));
}

TEST_F(QueriesTest, LayerMaskTriggerSwitchAndIgnoreRaycast) {
    // From just past "Near": Trigger at 10 (layer 0), Hidden at 15 (Ignore Raycast), Road at 20.
    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        const char* expected;  ///< "" for no hit
    } cases[] = {
        {Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "Trigger"},
        {Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, "Road"},
        {Physics::AllLayers, QueryTriggerInteraction::Ignore, "Hidden"},
        {engine::LayerMask::Of(2), QueryTriggerInteraction::UseGlobal, "Hidden"},
        {engine::LayerMask::GetMask("TestRoad"), QueryTriggerInteraction::Collide, "Road"},
        {engine::LayerMask::Of(0), QueryTriggerInteraction::Ignore, ""},
    };
    // The ray starts at z = 6, past the back face of "Near" at 5.5, so the first box that the
    // filters let through decides the result.
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found =
            Physics::Raycast(Vector3(0, 0, 6), Vector3(0, 0, 1), hit, 100.0f, c.mask, c.triggers);
        EXPECT_EQ(found ? hit.collider->gameObject()->name : std::string(), c.expected);
    }
    // UseGlobal now skips triggers. "Hidden" is outside the default mask, so the ray goes on to
    // "Road".
    Physics::SetQueriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 6), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider.get(), road_);
    // Asking for Collide in the call outweighs the global switch.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 6), Vector3(0, 0, 1), hit, 100.0f,
                                 Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider.get(), trigger_);
}

TEST_F(QueriesTest, RaycastAllIsSortedByDistanceOneHitPerCollider) {
    const auto hits = Physics::RaycastAll(Vector3(0, 0, 25), Vector3(0, 0, -1), 100.0f,
                                          Physics::AllLayers, QueryTriggerInteraction::Collide);
    // The ray comes from the far end, so the order is the reverse of the one in which the boxes
    // were made.
    ASSERT_EQ(hits.size(), 4u);
    const char* order[] = {"Road", "Hidden", "Trigger", "Near"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(hits[i].collider->gameObject()->name, order[i]);
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
    // By default: no "Ignore Raycast", triggers as queriesHitTriggers says (on).
    EXPECT_EQ(Physics::RaycastAll(Vector3(0, 0, 25), Vector3(0, 0, -1)).size(), 3u);
}

TEST_F(QueriesTest, BoundsFollowTheTransform) {
    BoxCollider* box =
        StaticBox("Turned", Vector3(0, 5, 0), Vector3(2, 1, 4), Quaternion::Euler(0, 90, 0));
    // The quarter turn about Y carries local +Z to world +X, so this offset moves the centre to x
    // = 1, and the 2 m and 4 m sides change places in the bounds.
    box->SetCenter(Vector3(0, 0, 1));
    const engine::Bounds b = box->bounds();
    EXPECT_EQ(b.center, Vector3(1, 5, 0));
    EXPECT_EQ(b.size(), Vector3(4, 1, 2));
}

TEST_F(QueriesTest, MovedStaticCollidersAreWhereTheyWereMovedTo) {
    auto step = [&] { world.System<engine::PhysicsWorld>().FixedStep(0.02f); };
    // A miss gives -1, which no expected distance matches, so it fails the check instead of
    // passing unnoticed.
    auto nearest = [] {
        RaycastHit hit;
        return Physics::Raycast(Vector3(0, 0, 0), Vector3::forward(), hit) ? hit.distance : -1.0f;
    };
    step();
    EXPECT_NEAR(nearest(), 4.5f, 1e-4f);
    near_->transform()->SetPosition(Vector3(0, 0, 3));
    // The step is what brings the new transform to the physics side; here nothing else would.
    step();
    EXPECT_NEAR(nearest(), 2.5f, 1e-4f);
    // A parent's move carries its static child; two colliders on one object move together.
    GameObject* rack = GameObject::Create("Rack");
    GameObject* post = GameObject::Create("Post", rack->transform());
    post->transform()->SetLocalPosition(Vector3(0, 0, 2));
    post->AddComponent<BoxCollider>();
    // On the same object as the box but smaller: its near side is at 2 - 0.25 = 1.75, hidden
    // behind the box's face at 1.5 for now.
    post->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
    step();
    EXPECT_NEAR(nearest(), 1.5f, 1e-4f);
    // Takes the post behind the ray's start, so "Near" at z = 3 is first again.
    rack->transform()->SetPosition(Vector3(0, 0, -10));
    step();
    EXPECT_NEAR(nearest(), 2.5f, 1e-4f);
    // Removing one of two colliders on an object must not stop the other from following it.
    engine::Object::DestroyImmediate(post->GetComponent<BoxCollider>());
    rack->transform()->SetPosition(Vector3::zero());
    step();
    EXPECT_NEAR(nearest(), 1.75f, 1e-4f);  // the sphere still follows
    // Moved, then gone before the next step.
    near_->transform()->SetPosition(Vector3(0, 0, 1));
    // Both objects have a move that no step has taken up yet; the next step must drop it along
    // with them.
    engine::Object::DestroyImmediate(post);
    engine::Object::DestroyImmediate(near_->gameObject());
    step();
    EXPECT_NEAR(nearest(), 9.5f, 1e-4f);  // the trigger behind
}

TEST_F(QueriesTest, LinecastStopsAtTheEnd) {
    // The end at z = 4 is before the face at 4.5, although the line points straight at the box.
    EXPECT_FALSE(Physics::Linecast(Vector3::zero(), Vector3(0, 0, 4)));
    RaycastHit hit;
    EXPECT_TRUE(Physics::Linecast(Vector3::zero(), Vector3(0, 0, 6), hit));
    EXPECT_EQ(hit.collider.get(), near_);
}

TEST_F(QueriesTest, RaysIdentifyTheChildColliderOfABody) {
    GameObject* root = GameObject::Create("Truck");
    root->transform()->SetPosition(Vector3(10, 0, 0));
    auto* rb = root->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    BoxCollider* parts[3];
    for (int i = 0; i < 3; ++i) {
        GameObject* part = GameObject::Create("Part" + std::to_string(i), root->transform());
        part->transform()->SetLocalPosition(Vector3(0, 0, 3.0f * static_cast<float>(i)));
        parts[i] = part->AddComponent<BoxCollider>();
    }
    for (int i = 0; i < 3; ++i) {
        RaycastHit hit;
        // Each ray comes in from the side at the height of one part, so the collider must be that
        // part, while the rigid body and the transform are those of the truck.
        ASSERT_TRUE(
            Physics::Raycast(Vector3(5, 0, 3.0f * static_cast<float>(i)), Vector3(1, 0, 0), hit));
        EXPECT_EQ(hit.collider.get(), parts[i]);
        EXPECT_EQ(hit.rigidbody.get(), rb);
        EXPECT_EQ(hit.transform.get(), root->transform());
    }
    // Removing one child keeps the others identified.
    engine::Object::DestroyImmediate(parts[0]);
    RaycastHit hit;
    // Part 2 was the last of three; after the first is gone it must still be reported as itself
    // and not as a neighbour.
    ASSERT_TRUE(Physics::Raycast(Vector3(5, 0, 6), Vector3(1, 0, 0), hit));
    EXPECT_EQ(hit.collider.get(), parts[2]);
    // Nothing may be left where the removed part was.
    EXPECT_FALSE(Physics::Raycast(Vector3(5, 0, 0), Vector3(1, 0, 0), 20.0f));
}

TEST_F(QueriesTest, ShapesOtherThanBoxesAreHitWhereTheyAre) {
    GameObject* s = GameObject::Create("Sphere");
    s->transform()->SetPosition(Vector3(-10, 0, 0));
    s->AddComponent<engine::SphereCollider>()->SetRadius(2.0f);
    GameObject* c = GameObject::Create("Capsule");
    c->transform()->SetPosition(Vector3(-20, 0, 0));
    auto* capsule = c->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.5f);
    // The height includes the round ends, so the top is at y = 2 and a ray from 10 travels 8 m, as
    // for the sphere of radius 2.
    capsule->SetHeight(4.0f);
    GameObject* m = GameObject::Create("Mesh");
    m->transform()->SetPosition(Vector3(-30, 0, 0));
    auto* mesh = m->AddComponent<engine::MeshCollider>();
    // A flat square of two triangles, wound so that their normals point up. They share the
    // diagonal through the middle, which is why the ray below comes down at z = 0.5, inside one
    // triangle and off the seam.
    mesh->SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 2, 1, 0, 3, 2});
    struct {
        Vector3 origin;
        float distance;
        const char* name;
    } cases[] = {{Vector3(-10, 10, 0), 8.0f, "Sphere"},
                 {Vector3(-20, 10, 0), 8.0f, "Capsule"},
                 {Vector3(-30, 10, 0.5f), 10.0f, "Mesh"}};
    for (const auto& k : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(k.origin, Vector3(0, -1, 0), hit)) << k.name;
        EXPECT_EQ(hit.collider->gameObject()->name, k.name);
        EXPECT_NEAR(hit.distance, k.distance, 0.02f) << k.name;
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f) << k.name;
    }
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(QueriesTest, SphereCastAndOverlaps) {
    RaycastHit hit;
    // The box's side is at x = 0.5, 0.4 m from the sphere's path. With a radius of 0.5 the touch
    // comes sqrt(0.25 - 0.16) = 0.3 m before the face, at 4.5 - 0.3 = 4.2.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.9f, 0, 0), 0.5f, Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider.get(), near_);  // a ray from x = 0.9 would pass beside it
    EXPECT_FALSE(Physics::Raycast(Vector3(0.9f, 0, 0), Vector3(0, 0, 1), 6.0f));
    // The sphere meets the box's edge when its centre is 0.3 m short of the face at 4.5.
    EXPECT_NEAR(hit.distance, 4.2f, 0.05f);

    // Reaches from z = 4.5 to 10.5: "Near" and "Trigger" are inside, "Hidden" begins at 14.5.
    const auto found = Physics::OverlapSphere(Vector3(0, 0, 7.5f), 3.0f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], near_);
    EXPECT_EQ(found[1], trigger_);
    EXPECT_TRUE(Physics::CheckSphere(Vector3(0, 0, 5), 0.1f));
    EXPECT_FALSE(Physics::CheckSphere(Vector3(0, 5, 5), 1.0f));
    EXPECT_FALSE(Physics::CheckSphere(Vector3(0, 0, 15), 1.0f));  // Ignore Raycast by default
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 15), 1.0f).empty());
    // The same place and radius as the empty result above; only the mask differs.
    const auto hidden = Physics::OverlapSphere(Vector3(0, 0, 15), 1.0f, Physics::AllLayers);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0], hidden_);
}

TEST_F(QueriesTest, MovedCollidersAreSeenAfterASyncOrWithAutoSync) {
    // Brings the starting places over first, so that the one move after it is all that can be out
    // of date.
    Physics::SyncTransforms();
    near_->transform()->SetPosition(Vector3(0, 0, 2));
    RaycastHit hit;
    // Syncing is still manual here, so the ray finds the box at its old place.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3(0, 0, 1), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);  // not pushed yet
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3(0, 0, 1), hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    Physics::SetAutoSyncTransforms(true);
    near_->transform()->SetPosition(Vector3(0, 0, 3));
    // No sync call this time: the query itself takes the move over.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3(0, 0, 1), hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
}

// Between two queries of one step nothing is simulated, but scripts move things: each query
// must see every move made since the one before, whatever moved.
TEST_F(QueriesTest, EachQuerySeesWhatMovedSinceTheOneBefore) {
    Physics::SetAutoSyncTransforms(true);
    // 50 m up, clear of the fixture's row, so the two lanes cannot disturb each other.
    Rigidbody* body = DynamicBox("Body", Vector3(0, 50, 5), Vector3::one(), 1.0f);
    body->SetUseGravity(false);
    GameObject* sensor = GameObject::Create("Sensor", body->transform());
    sensor->AddComponent<BoxCollider>()->SetIsTrigger(true);
    // In front of the body, at world z = 3, so the ray meets the trigger first, at 2.5.
    sensor->transform()->SetLocalPosition(Vector3(0, 0, -2));
    auto nearest = [](Vector3 from) {
        RaycastHit hit;
        return Physics::Raycast(from, Vector3::forward(), hit, 100.0f, Physics::AllLayers,
                                QueryTriggerInteraction::Collide)
                   ? hit.distance
                   : -1.0f;
    };
    const Vector3 lane(0, 50, 0);
    const struct {
        const char* move;
        std::function<void()> apply;
        Vector3 from;
        float distance;
    } kMoves[] = {
        {"nothing yet", [] {}, lane, 2.5f},
        {"the body's transform", [&] { body->transform()->SetPosition(Vector3(0, 50, 8)); }, lane,
         5.5f},
        {"the trigger on the body", [&] { sensor->transform()->SetLocalPosition(Vector3::zero()); },
         lane, 7.5f},
        {"MovePosition", [&] { body->MovePosition(Vector3(0, 50, 12)); }, lane, 11.5f},
        {"a still collider", [&] { near_->transform()->SetPosition(Vector3(0, 0, 2)); },
         Vector3::zero(), 1.5f},
        {"a still collider's size", [&] { near_->SetSize(Vector3(1, 1, 3)); }, Vector3::zero(),
         0.5f},
    };
    // The moves build on each other and their order matters: with the body at 8 the sensor is at 6
    // and hit at 5.5, then it joins the body and both are hit at 7.5. The last entry makes the box
    // at z = 2 3 m deep, which brings its face to 0.5.
    for (const auto& m : kMoves) {
        m.apply();
        EXPECT_NEAR(nearest(m.from), m.distance, 1e-4f) << m.move;
    }
}

// Steps move bodies, resting ones settle, and colliders go: every ray must stand on what is
// there now, bodies and boxes far wider than any other alike.
TEST_F(QueriesTest, RaysFollowBodiesThroughStepsRestAndRemoval) {
    Ground();
    Rigidbody* body = DynamicBox("Faller", Vector3(30, 6, 0), Vector3::one(), 1.0f);
    auto down = [](Vector3 from, RaycastHit& hit) {
        return Physics::Raycast(from, Vector3::down(), hit, 100.0f);
    };
    RaycastHit hit;
    // Falls, lands and rests long enough to count as still.
    for (int step = 0; step < 300; ++step) {
        // One frame of 0.02 s at a time, so a ray checks the body throughout the fall and not only
        // at the end. 300 of them make 6 s.
        world.Frame(0.02f);
        ASSERT_TRUE(down(Vector3(30, 50, 0), hit)) << step;
        ASSERT_EQ(hit.collider.get(), body->GetComponent<BoxCollider>()) << step;
        // From y = 50 down to the top of the box, half a metre above its centre: 50 - 0.5 - y.
        ASSERT_NEAR(hit.distance, 49.5f - body->position().y, 1e-3f) << step;
    }
    EXPECT_NEAR(body->position().y, 0.5f, 0.05f);
    const struct {
        const char* change;
        std::function<void()> apply;
        Vector3 from;
        const char* hits;
        float distance;
    } kChanges[] = {
        {"far along the ground", [] {}, Vector3(190, 50, -190), "Ground", 50.0f},
        {"the resting body pushed aside",
         [&] { body->transform()->SetPosition(Vector3(36, 0.5f, 0)); }, Vector3(36, 50, 0),
         "Faller", 49.0f},
        {"where it rested", [] {}, Vector3(30, 50, 0), "Ground", 50.0f},
        {"the body switched off", [&] { body->gameObject()->SetActive(false); }, Vector3(36, 50, 0),
         "Ground", 50.0f},
        {"a box laid down", [] { StaticBox("Late", Vector3(-80, 1, 80), Vector3(2, 2, 2)); },
         Vector3(-80, 50, 80), "Late", 48.0f},
    };
    // Between steps, as scripts change things.
    Physics::SetAutoSyncTransforms(true);
    // Entries share one scene and run in order: the body pushed to x = 36 must be found there and
    // no longer at 30, and once it is switched off the ray reaches the ground. The late box is 2 m
    // high with its centre at 1, so it is hit at 48.
    for (const auto& c : kChanges) {
        c.apply();
        ASSERT_TRUE(down(c.from, hit)) << c.change;
        EXPECT_EQ(hit.collider->gameObject()->name, c.hits) << c.change;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.change;
    }
}

TEST_F(QueriesTest, BadInputsAreErrorsNotCrashes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Physics::Raycast(Vector3(nan, 0, 0), Vector3(0, 0, 1)));
    EXPECT_TRUE(
        log.Contains("A physics query was given a non-finite origin, direction or distance"));
    // A bad radius finds nothing rather than everything.
    EXPECT_TRUE(Physics::OverlapSphere(Vector3::zero(), nan).empty());
    // The constant for an endless ray is a valid distance and must not be refused with the bad
    // ones.
    EXPECT_TRUE(Physics::Raycast(Vector3::zero(), Vector3(0, 0, 1), Physics::kInfinity));
}

// A plain TEST, because the fixture would create the world whose absence is checked here.
TEST(QueriesWithoutWorldTest, ReportAndMiss) {
    // Has to exist before the query, so that it catches the message.
    engine::Debug::Capture log;
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3(0, 0, 1)));
    EXPECT_TRUE(log.Contains("Physics is used without a world"));
}

}  // namespace
