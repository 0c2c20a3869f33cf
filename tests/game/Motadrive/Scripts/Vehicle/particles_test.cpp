/*
 * Checks the vehicle's particle part: sparks on impact, scratch effects while scraping and dust
 * under skidding wheels. The fixture swaps in small test effects for the grounds and both sparkle
 * templates before the frame that precedes each test, because the part's lists are made from them.
 * The tests then pass hand-made collisions and wheel states straight to the part's handlers and
 * read which effects play or emit.
 */
#include <gtest/gtest.h>

#include "../VehicleTestSupport.h"
#include "engine/data/Prefab.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"

#include "Motadrive/Scripts/Vehicle/MOTA_Particles.h"

using namespace engine;

namespace {

std::shared_ptr<Prefab> Effect(const char* name) {
    return Prefab::Register(name, [] {
        GameObject* object = GameObject::Create("Effect");
        // Looping keeps a started effect playing until something stops it. With play on awake off,
        // isPlaying is true only when the part has started the effect.
        auto main = object->AddComponent<ParticleSystem>()->main();
        main.SetLoop(true);
        main.SetPlayOnAwake(false);
        return object;
    });
}

class ParticlesTest : public vehicle_test::VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        // Every ground gets dust, so each wheel can hold one effect per ground.
        for (auto& ground : grounds->frictions) ground.groundParticles = Effect("TestDust");
        car = MakeFloatingVehicle();
        wheel = vehicle_test::AddWheel(car->transform(), {0.8f, 0.0f, 1.0f});
        particles = vehicle_test::AddPart<MOTA_Particles>(car->transform(), "Particles");
        particles->contactSparkleTemplate = Effect("TestSparks");
        particles->scratchSparkleTemplate = Effect("TestScratch");
        world.Frame();
    }
    // Speed and impulse both point along x, and the contacts lie one unit apart along z. A count
    // of 0 leaves the contact list empty.
    static Collision Hit(float speed, float impulse, int contacts) {
        Collision c;
        c.relativeVelocity = {speed, 0.0f, 0.0f};
        c.impulse = {impulse, 0.0f, 0.0f};
        for (int i = 0; i < contacts; ++i) {
            c.contacts.emplace_back();
            c.contacts.back().point = {1.0f, 0.0f, static_cast<float>(i)};
        }
        return c;
    }
    MOTA_CarController* car = nullptr;
    MOTA_WheelCollider* wheel = nullptr;
    MOTA_Particles* particles = nullptr;
};

TEST_F(ParticlesTest, ImpactSparksNeedSpeedAndComeFromAPoolOfFive) {
    ASSERT_EQ(particles->contactSparkeList.size(), 5u);
    // The impulse is the same as in the next hit, so only the speed decides: 4.9 is too slow and
    // 6.0 is enough.
    particles->OnCollision(Hit(4.9f, 1000.0f, 1));
    for (const auto& e : particles->contactSparkeList) EXPECT_FALSE(e->isPlaying());
    particles->OnCollision(Hit(6.0f, 1000.0f, 1));
    EXPECT_TRUE(particles->contactSparkeList[0]->isPlaying());
    EXPECT_FLOAT_EQ(particles->contactSparkeList[0]->emission().rateOverTimeMultiplier(), 2.0f);
    // Together with the hit above this makes six on a pool of five, so the last one comes when no
    // unused effect is left.
    for (int i = 0; i < 5; ++i) particles->OnCollision(Hit(6.0f, 1000.0f, 1));
    for (const auto& e : particles->contactSparkeList) EXPECT_TRUE(e->isPlaying());
    particles->OnCollision(Hit(6.0f, 1000.0f, 0));  // no contact, nothing read
}

TEST_F(ParticlesTest, ScrapingUsesOneEffectPerContactAndASkidRaisesItsGroundsDust) {
    Collision scrape = Hit(3.0f, 0.0f, 3);
    GameObject* wall = GameObject::Create("Wall");
    wall->SetLayer(4);
    scrape.gameObject = wall;
    // All layers but the wall's own. The value -1 further down has every bit set and so lets every
    // layer through.
    particles->collisionFilter = ~LayerMask::Of(4).value;
    particles->OnCollisionStay(scrape);
    EXPECT_FALSE(particles->scratchSparkeList[0]->isPlaying()) << "a layer outside the filter";
    particles->collisionFilter = -1;
    particles->OnCollisionStay(scrape);
    // Three contacts start effects 0 to 2, and effect 3 stays off.
    EXPECT_TRUE(particles->scratchSparkeList[2]->isPlaying());
    EXPECT_FALSE(particles->scratchSparkeList[3]->isPlaying());

    ASSERT_EQ(particles->wheelParticles.size(), 1u);
    // The list has the order of the grounds, so a wheel's groundIndex picks its effect directly.
    const auto& dust = particles->wheelParticles[0].allWheelParticles;
    ASSERT_EQ(dust.size(), grounds->frictions.size());
    wheel->isSkidding = true;
    wheel->groundIndex = 2;
    particles->Update();
    EXPECT_FALSE(dust[0]->emission().enabled());
    EXPECT_TRUE(dust[2]->emission().enabled());
    // The wheel still skids here, so the index alone turns the dust off.
    wheel->groundIndex = 7;  // no such ground: every effect off, none read out of range
    particles->Update();
    EXPECT_FALSE(dust[2]->emission().enabled());
}

}  // namespace
