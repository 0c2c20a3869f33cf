/*
 * Checks that the per-type system cache answers for the world that is current, and returns null
 * when there is none. One test system enters itself in the cache on construction and the other is
 * made through Get; both leave it on destruction. The tests nest worlds and replace one with
 * another to expose a stale pointer.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/SystemCache.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"

using namespace engine;

namespace {

/// Remembers itself like the engine's systems do.
class Remembered : public WorldSystem {
  public:
    explicit Remembered(World& world) { SystemCache<Remembered>::Remember(world, *this); }
    // Without this the cache could still hold a pointer to the system after its world has
    // destroyed it.
    ~Remembered() override { SystemCache<Remembered>::Forget(*this); }
};

/// Made on demand through Get and only forgotten.
class OnDemand : public WorldSystem {
  public:
    explicit OnDemand(World&) {}
    ~OnDemand() override { SystemCache<OnDemand>::Forget(*this); }
};

TEST(SystemCacheTest, FindNeverMakesASystemAndFollowsTheCurrentWorld) {
    EXPECT_EQ(SystemCache<Remembered>::Find(), nullptr) << "no world";
    World first;
    EXPECT_EQ(SystemCache<Remembered>::Find(), nullptr);
    EXPECT_EQ(first.FindSystem<Remembered>(), nullptr) << "Find made one";
    Remembered& a = first.System<Remembered>();
    EXPECT_EQ(SystemCache<Remembered>::Find(), &a);
    {
        World second;  // current while it lives
        // The cache holds the first world's system at this point, so Find must notice that another
        // world is current.
        EXPECT_EQ(SystemCache<Remembered>::Find(), nullptr) << "the first world's system leaked";
        Remembered& b = second.System<Remembered>();
        EXPECT_EQ(SystemCache<Remembered>::Find(), &b);
    }
    EXPECT_EQ(SystemCache<Remembered>::Find(), &a) << "back to the first world";
}

TEST(SystemCacheTest, AWorldMadeAfterAnotherIsDestroyedNeverReadsTheOldSystem) {
    // The second world may well take the first one's address.
    std::optional<World> world;
    world.emplace();
    world->System<Remembered>();
    world->System<OnDemand>();
    ASSERT_NE(SystemCache<Remembered>::Find(), nullptr);
    world.reset();
    // The optional builds the new world in the same storage, so comparing world addresses alone
    // could not tell the two apart.
    world.emplace();
    EXPECT_EQ(SystemCache<Remembered>::Find(), nullptr);
    OnDemand* fresh = SystemCache<OnDemand>::Get();
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(fresh, world->FindSystem<OnDemand>());
}

TEST(SystemCacheTest, GetMakesTheSystemOnceAndOnlyWithAWorld) {
    // No world is alive here, so Get has nowhere to put a system and returns null.
    EXPECT_EQ(SystemCache<OnDemand>::Get(), nullptr);
    World world;
    OnDemand* made = SystemCache<OnDemand>::Get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made, world.FindSystem<OnDemand>());
    EXPECT_EQ(SystemCache<OnDemand>::Get(), made);
}

}  // namespace
