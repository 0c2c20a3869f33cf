/*
 * Steps particle systems through a test world and checks their states: playing, emitting, stopped
 * and alive. Emission ends with the duration or with Stop, while particles already in flight live
 * on until their lifetime runs out, so the states change at different times. The tests advance
 * time with RunFor and read the states and the particle count after each step. Settings go through
 * handles such as main() and emission(), which refer back to the system.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleTest : public testing_support::WorldTest {
  protected:
    /// A one-second burst whose particles live half a second.
    ParticleSystem* Sparks(bool loop = false) {
        BuildScope scope;
        auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
        auto main = ps->main();
        main.SetLoop(loop);
        main.SetDuration(1.0f);
        main.SetStartLifetime(0.5f);
        // At 60 a second and half a second of life, about 30 particles are in flight once emission
        // is steady.
        ps->emission().SetRateOverTime(60.0f);
        return ps;
    }
};

TEST_F(ParticleTest, IsPlayingThroughPlayStopAndTheEndOfItsLifetime) {
    ParticleSystem* ps = Sparks();
    EXPECT_TRUE(ps->isPlaying());  // play on awake
    // Emission covers the first second and the last particles die near 1.5 s, so the checks at
    // 0.5, 1.1 and 1.7 s fall into three different phases.
    world.RunFor(0.5f);
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_GT(ps->particleCount(), 0);
    world.RunFor(0.6f);  // past the duration: no new particles, the last ones still fly
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    world.RunFor(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    world.RunFor(0.2f);
    // isPlaying turns false at once, while IsAlive stays true for as long as particles are in
    // flight.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    const int flying = ps->particleCount();
    EXPECT_GT(flying, 0);
    world.Frame();
    EXPECT_LE(ps->particleCount(), flying);
    // Longer than the half-second lifetime, so the last particle is gone.
    world.RunFor(0.6f);
    EXPECT_FALSE(ps->IsAlive());

    ps->Play();
    world.RunFor(0.2f);
    // Clearing removes the particles in the same call, with no frame in between.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, EmissionRateAndSwitch) {
    ParticleSystem* ps = Sparks(true);
    // No particle dies during this test, so the count is simply rate times time: 60 x 1 s, give or
    // take frame rounding.
    ps->main().SetStartLifetime(10.0f);
    world.RunFor(1.0f);
    EXPECT_NEAR(ps->particleCount(), 60, 2);
    ps->emission().SetEnabled(false);
    const int before = ps->particleCount();
    world.RunFor(0.5f);
    // With emission off and none dying the count stands still, yet a looping system goes on
    // playing.
    EXPECT_EQ(ps->particleCount(), before);
    EXPECT_TRUE(ps->isPlaying());
    ps->emission().SetRateOverTimeMultiplier(500.0f);
    // The multiplier replaces the rate of 60 and doesn't scale it.
    EXPECT_EQ(ps->emission().rateOverTime(), 500.0f);
}

TEST_F(ParticleTest, EmitWorksStoppedAndRespectsTheCap) {
    ParticleSystem* ps = Sparks();
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->main().SetMaxParticles(5);
    // Three of the eight don't fit under the cap of five. Emitting by hand makes the system alive
    // but doesn't start it playing.
    ps->Emit(8);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, ParticlesLeaveForwardAtStartSpeed) {
    ParticleSystem* ps = Sparks();
    ps->Stop();
    ps->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    ps->main().SetStartSpeed(2.0f);
    ps->main().SetStartColor(Color::red());
    ps->Emit(20);
    for (const auto& p : ps->particles()) {
        EXPECT_NEAR(p.velocity.magnitude(), 2.0f, 1e-4f);
        // Forward is +x after the turn, so this keeps each direction within 26 degrees of it: x
        // must exceed about 1.80 of the speed of 2.
        EXPECT_GT(p.velocity.x, 2.0f * std::cos(26.0f * 3.14159f / 180.0f));
        EXPECT_EQ(p.color, Color::red());
    }
}

TEST_F(ParticleTest, ScaledTimeFreezesUnscaledDoesNot) {
    ParticleSystem* scaled = Sparks(true);
    ParticleSystem* unscaled = Sparks(true);
    unscaled->main().SetUseUnscaledTime(true);
    Time::SetTimeScale(0.0f);
    world.RunFor(0.5f);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_GT(unscaled->particleCount(), 0);
    // Puts normal time back, so that the frozen scale doesn't carry over.
    Time::SetTimeScale(1.0f);
}

TEST_F(ParticleTest, DeactivationClearsAndReactivationPlaysAgain) {
    ParticleSystem* ps = Sparks(true);
    world.RunFor(0.3f);
    ps->gameObject()->SetActive(false);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    // Changes nothing by itself; it takes effect at the next activation, which then leaves the
    // system stopped.
    ps->main().SetPlayOnAwake(false);
    ps->gameObject()->SetActive(false);
    ps->gameObject()->SetActive(true);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, PlayAndStopReachChildSystems) {
    ParticleSystem* parent = Sparks(true);
    ParticleSystem* child = Sparks(true);
    child->transform()->SetParent(parent->transform());
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
    // The false argument keeps the call to the parent alone; the plain Play below includes the
    // child.
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
}

TEST_F(ParticleTest, HandlesOfADestroyedSystemReportAndReadDefaults) {
    ParticleSystem* ps = Sparks();
    auto emission = ps->emission();
    Object::DestroyImmediate(ps->gameObject());
    // The handle outlives its system. This write is dropped with an error, and the read after it
    // logs another and returns the default, true.
    emission.SetEnabled(false);
    EXPECT_TRUE(emission.enabled());
    EXPECT_EQ(log.Errors(), 2);
}

}  // namespace
