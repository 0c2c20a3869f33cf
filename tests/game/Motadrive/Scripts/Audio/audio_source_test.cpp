/*
 * Checks how NewAudioSource sets up a sound source for a vehicle: its place in the hierarchy, its
 * settings and how long it lives. SetUp makes a bare object away from the origin, and the tests
 * hand it to the factory and examine the source that comes back.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include "Motadrive/Scripts/Audio/MOTA_AudioSource.h"

using namespace engine;

namespace {

class AudioSourceFactoryTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        vehicle = GameObject::Create("Vehicle");
        // Away from the origin, so that a source left at (0, 0, 0) would fail the comparison of
        // positions.
        vehicle->transform()->SetPosition({3.0f, 1.0f, -2.0f});
        clip = AudioClip::Create("Idle", 0.5f, 1, 22050);
    }
    GameObject* vehicle = nullptr;
    std::shared_ptr<AudioClip> clip;
};

TEST_F(AudioSourceFactoryTest, SourcesShareOneContainerAndStartAtTheOwnersPose) {
    // The two calls contrast a looping sound that has a clip and plays at once with one that has
    // no clip and must stay silent.
    AudioSource* a =
        MOTA_AudioSource::NewAudioSource(vehicle, "Idle", 5, 50, 0.4f, clip, true, true, false);
    AudioSource* b = MOTA_AudioSource::NewAudioSource(vehicle, "Horn", 5, 50, 1.0f, nullptr, false,
                                                      false, false);
    ASSERT_NE(a, nullptr);
    Transform* container = vehicle->transform()->Find("All Audio Sources");
    ASSERT_NE(container, nullptr);
    // Two children in one container show that the second call finds the container made by the
    // first.
    EXPECT_EQ(container->childCount(), 2);
    EXPECT_EQ(a->transform()->parent(), container);
    EXPECT_EQ(b->gameObject()->name, "Horn");
    EXPECT_EQ(a->transform()->position(), vehicle->transform()->position());
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(a->loop);
    EXPECT_FLOAT_EQ(a->volume(), 0.4f);
    EXPECT_FLOAT_EQ(a->dopplerLevel(), 0.5f);
    EXPECT_EQ(a->rolloffMode, AudioRolloffMode::Logarithmic);
    EXPECT_FALSE(b->playOnAwake);
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(a->outputAudioMixerGroup, nullptr);
}

TEST_F(AudioSourceFactoryTest, OnlyADirectChildCountsAsTheContainer) {
    // A holder of the right name sits one level too deep, below Body. The factory has to pass it
    // over and make its own directly below the vehicle, so two steps up from the source lead to
    // the vehicle, not to Body.
    GameObject* deep = GameObject::Create("Body", vehicle->transform());
    GameObject::Create("All Audio Sources", deep->transform());
    AudioSource* a =
        MOTA_AudioSource::NewAudioSource(vehicle, "A", 0, 10, 1, nullptr, false, false, false);
    EXPECT_EQ(a->transform()->parent()->parent(), vehicle->transform());
}

TEST_F(AudioSourceFactoryTest, SpatialBlendIsTwoDOnlyForZeroDistances) {
    // A maximum distance above 0 is enough for full 3D sound, even with a minimum of 0; 0 and 0
    // together give a blend of 0.
    struct Case {
        float min, max, blend;
    } cases[] = {{0, 0, 0}, {0, 10, 1}, {5, 50, 1}};
    for (const Case& c : cases) {
        AudioSource* s = MOTA_AudioSource::NewAudioSource(vehicle, "S", c.min, c.max, 1, nullptr,
                                                          false, false, false);
        EXPECT_FLOAT_EQ(s->spatialBlend(), c.blend) << c.min << " " << c.max;
    }
}

TEST_F(AudioSourceFactoryTest, AOneShotWithoutClipGoesAtTheEndOfTheFrame) {
    AudioSource* s =
        MOTA_AudioSource::NewAudioSource(vehicle, "Crash", 5, 50, 1, nullptr, false, true, true);
    // Ref reads as empty once its object is destroyed, where the plain pointer s would dangle.
    // With no clip there is no playing time to wait for, so one frame is enough.
    Ref<AudioSource> kept(s);
    world.Frame();
    EXPECT_FALSE(kept);
    auto group = AudioMixerGroup::Create("Engine");
    AudioSource* routed = MOTA_AudioSource::NewAudioSource(group, vehicle, "R", 5, 50, 1, nullptr,
                                                           false, false, false);
    EXPECT_EQ(routed->outputAudioMixerGroup, group);
    // Without an owner the factory returns null and logs an error naming the sound, so a caller
    // has to expect a null result.
    EXPECT_EQ(
        MOTA_AudioSource::NewAudioSource(nullptr, "X", 5, 50, 1, nullptr, false, false, false),
        nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MOTA_AudioSource: no object to hold the sound X"));
}

}  // namespace
