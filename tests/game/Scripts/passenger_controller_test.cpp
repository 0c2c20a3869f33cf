/*
 * Checks passengers from their random start values through the walk to the door and the seat, to
 * the seated model that replaces them. Most tests build a route with one stop, then either drive
 * the whole stop cycle or call BoardBusInternal on a passenger whose door and seat they have
 * placed themselves. Skins are compared by texture pointer against the arrays in GameManager. The
 * last test leaves those arrays empty or incomplete and expects error lines.
 */
#include <gtest/gtest.h>

#include <set>

#include "GameplayTest.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "prefabs/Passenger.h"

using namespace engine;
using gameplay_test::GameplayTest;

namespace {

class PassengerTest : public GameplayTest {
  protected:
    /// The textures a renderer's body and hair materials show.
    static std::pair<const Texture*, const Texture*> Skin(SkinnedMeshRenderer* renderer) {
        // The order of the materials matters: slot 0 is the body and slot 1 the hair. A material
        // without a texture gives null.
        const auto& materials = renderer->materials();
        return {materials[0]->mainTexture().get(), materials[1]->mainTexture().get()};
    }
    // One number picks both body and hair, so the two arrays have to be ordered alike. The index
    // is not checked here; callers make sure it is in range.
    std::pair<const Texture*, const Texture*> SkinNumber(int i) const {
        const GameManager* setUp = route.gameManager;
        return {setUp->Passengers_BodyTextures[static_cast<size_t>(i)].get(),
                setUp->Passengers_HairTextures[static_cast<size_t>(i)].get()};
    }
    // The parameter hides the fixture's world inside this helper, so no frames can be run from
    // here by that name.
    Transform* PointAt(const char* name, const Vector3& world) {
        Transform* point = GameObject::Create(name)->transform();
        point->SetPosition(world);
        return point;
    }
};

TEST_F(PassengerTest, StartingDrawsADelayASpeedAndASkinWithinTheirRanges) {
    scenes::GameplayRouteSpec spec;
    // Twelve passengers give enough draws to tell random delays from a shared one.
    spec.stops = {{"Crowd", "BusStop", {0.0f, 0.0f, 60.0f}, 12}};
    Build(spec);
    std::set<float> delays;
    for (const auto& p : route.stops[0]->passengers) {
        EXPECT_GE(p->startDelay, 0.5f);
        EXPECT_LE(p->startDelay, 2.0f);
        EXPECT_GE(p->walkSpeed, 1.0f);
        EXPECT_LE(p->walkSpeed, 2.0f);
        // These two stop the test on failure because SkinNumber below indexes the arrays with this
        // value. Five skins allow 0 to 4.
        ASSERT_GE(p->CurrentTextureNumber, 0);
        ASSERT_LT(p->CurrentTextureNumber, 5);
        EXPECT_EQ(Skin(p->mesh.get()), SkinNumber(p->CurrentTextureNumber));
        EXPECT_EQ(p->animator->GetCurrentAnimatorStateInfo().name, "idle1");
        EXPECT_EQ(p->startPosition, p->transform()->localPosition());
        delays.insert(p->startDelay);
    }
    // Two different delays are enough to show that the passengers do not all share one value.
    EXPECT_GT(delays.size(), 1u);
}

TEST_F(PassengerTest, TheSeatedModelWearsTheWalkersSkin) {
    scenes::GameplayRouteSpec spec;
    spec.stops = {{"Stop", "BusStop", {0.0f, 0.0f, 60.0f}, 2}};
    Build(spec);
    ArriveAt(route.stops[0]);
    // The controls come back when boarding is over, so every passenger should be in a seat by now.
    ASSERT_TRUE(RunUntilControlsBack());
    for (const auto& p : route.stops[0]->passengers) {
        ASSERT_TRUE(p->isInBus);
        auto* seated = p->seatPosition->gameObject()->GetComponentInChildren<SkinnedMeshRenderer>();
        ASSERT_NE(seated, nullptr);
        EXPECT_EQ(Skin(seated), SkinNumber(p->CurrentTextureNumber));
        // The walker is now a child of the bus and so travels with it.
        EXPECT_EQ(p->transform()->parent(), bus->transform());
    }
}

TEST_F(PassengerTest, TheDoorWalkTurnsTowardTheDoorAndTheSeatWalkDoesNot) {
    scenes::GameplayRouteSpec spec;
    spec.stops = {{"Stop", "BusStop", {0.0f, 0.0f, 60.0f}, 1}};
    Build(spec);
    PassengerController* p = route.stops[0]->passengers[0].get();
    const Vector3 from = p->transform()->position();
    p->busEntrance = PointAt("Door", from + Vector3{0.0f, 0.0f, 6.0f});
    // The seat lies at a right angle to the first walk: 6 along Z to the door, then 6 along X. A
    // turn toward the seat would therefore clearly change the rotation.
    p->seatPosition = PointAt("Seat", from + Vector3{0.0f, 0.0f, 6.0f} + Vector3{6.0f, 0.0f, 0.0f});
    p->BoardBusInternal();
    EXPECT_EQ(p->animator->GetCurrentAnimatorStateInfo().name, "Walk");
    while (p->isMovingToBus) world.Frame();
    // Facing the door: +Z, though it stood facing the road (-X).
    EXPECT_GT(p->transform()->forward().z, 0.95f);
    const Quaternion atDoor = p->transform()->rotation();
    // The seat is 6 away and walkSpeed lies between 1 and 2, so after a second the passenger is
    // still on its way but well past the 0.5 checked below.
    world.RunFor(1.0f);
    ASSERT_TRUE(p->isMovingToSeat);
    EXPECT_EQ(p->transform()->rotation(), atDoor);
    EXPECT_GT(p->transform()->position().x, from.x + 0.5f) << "it walks sideways to the seat";
}

TEST_F(PassengerTest, WithinTheArrivalDistanceAWalkEndsWithoutAStep) {
    scenes::GameplayRouteSpec spec;
    spec.stops = {{"Stop", "BusStop", {0.0f, 0.0f, 60.0f}, 1}};
    Build(spec);
    PassengerController* p = route.stops[0]->passengers[0].get();
    const Vector3 from = p->transform()->position();
    // Both targets are close enough to count as reached, so the whole boarding finishes inside
    // BoardBusInternal and no frame is run. The passenger never moves to the door, so the seat is
    // 0.08 from where it stands, not about 0.13 as measured from the door.
    p->busEntrance = PointAt("Door", from + Vector3{0.1f, 0.0f, 0.0f});
    GameObject* seat = scenes::BuildSeatedPassenger("Seat", nullptr);
    seat->transform()->SetPosition(from + Vector3{0.0f, 0.0f, 0.08f});
    p->seatPosition = seat->transform();
    p->BoardBusInternal();
    EXPECT_EQ(p->transform()->position(), from);
    EXPECT_TRUE(p->isInBus);
    // Walker and seated model change places: one is switched on as the other goes off.
    EXPECT_TRUE(seat->activeSelf());
    EXPECT_FALSE(p->gameObject()->activeSelf());
}

TEST_F(PassengerTest, MissingSkinsAreErrorLinesNotOutOfRangeReads) {
    // This set-up has no skins at all, so the number stays 0 and nothing is read from the empty
    // arrays.
    GameManager* setUp = GameObject::Create("SetUp")->AddComponent<GameManager>();
    PassengerController* bare = scenes::BuildPassenger("Bare", nullptr);
    world.Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Passenger Bare: no passenger skins to pick from"));
    EXPECT_EQ(bare->CurrentTextureNumber, 0);

    const scenes::PassengerSkins skins = scenes::MakePassengerSkins();
    setUp->Passengers_BodyTextures = skins.bodies;
    // With bodies but no hair, the body texture must still be applied. Only the hair stays empty,
    // and the error names the skin number that was drawn.
    setUp->Passengers_HairTextures = {};
    PassengerController* bald = scenes::BuildPassenger("Bald", nullptr);
    world.Frame();
    EXPECT_EQ(Skin(bald->mesh.get()).first,
              skins.bodies[static_cast<size_t>(bald->CurrentTextureNumber)].get());
    EXPECT_EQ(Skin(bald->mesh.get()).second, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Passenger Bald: skin " +
                                                  std::to_string(bald->CurrentTextureNumber) +
                                                  " has no hair texture"));
}

}  // namespace
