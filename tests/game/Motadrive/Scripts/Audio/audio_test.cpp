/*
 * Checks how the sound part turns the vehicle's state into volumes, pitches and one-shot sounds.
 * Most tests write values such as engineRPM, currentGear or speed to the hub, call Update or
 * OnCollision themselves and read the sources below the audio part. World frames run only where
 * time has to pass or where switching the part on and off is tested.
 */
#include <gtest/gtest.h>

#include "../VehicleTestSupport.h"
#include "AllocationCounter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"

#include "Motadrive/Scripts/Audio/MOTA_Audio.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"

using namespace engine;

namespace {

// The length of one second matters to the test that waits 1.2 s for clicks to end.
std::shared_ptr<AudioClip> Clip(const char* name) {
    auto clip = AudioClip::Create(name, 1.0f, 1, 22050);
    clip->name = name;
    return clip;
}

/// A hub with an engine, a gearbox and the sound part after the authoring reset, each sound
/// with a clip. The mix is called directly so the hub keeps the state a test writes.
class AudioTest : public vehicle_test::VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        car = MakeFloatingVehicle("Bus");
        // Away from the origin, so that a crash sound placed at the vehicle can be told from one
        // left at zero.
        car->transform()->SetPosition({10.0f, 0.0f, 5.0f});
        vehicle_test::AddPart<MOTA_Engine>(car->transform(), "Engine");
        vehicle_test::AddPart<MOTA_Gearbox>(car->transform(), "Gearbox");
        vehicle_test::AddWheel(car->transform(), {0.8f, 0.0f, 1.0f});
        audio = vehicle_test::AddPart<MOTA_Audio>(car->transform(), "Audio");
        // Reset fills in the sounds that the lines below give clips to, so it has to come first.
        audio->Reset();
        for (auto& layer : audio->engineSounds) {
            layer->audioClipOn = Clip("On");
            layer->audioClipOff = Clip("Off");
        }
        audio->gearboxSound->audioClips = {Clip("Gear")};
        audio->reverseSound->audioClips = Clip("Reverse");
        audio->crashSound->audioClips = {Clip("Crash")};
        audio->windSound->audioClips = Clip("Wind");
        car->maxEngineRPM = 8000.0f;
    }

    // Inactive sources count as well, so finished clicks that are kept for reuse stay in the
    // number.
    int SourcesNamed(const std::string& name) const {
        int count = 0;
        for (AudioSource* s : audio->gameObject()->GetComponentsInChildren<AudioSource>(true))
            count += s->gameObject()->name == name ? 1 : 0;
        return count;
    }

    MOTA_CarController* car = nullptr;
    MOTA_Audio* audio = nullptr;
};

TEST_F(AudioTest, EngineLayersSpreadOverRpmAndSplitByThrottle) {
    // layer is an index into engineSounds. on and off are the expected volumes of its two sources,
    // which together make up the layer's volume: 0.0825 + 0.1925 = 0.275. In the last case the
    // throttle is closed, so the whole 0.65 × 0.125 = 0.08125 goes to the off source.
    struct Case {
        float rpm, fuel;
        size_t layer;
        float on, off, pitch;
    };
    const Case cases[] = {
        // Medium layer above its band: 0.65 × (1 − 0.25).
        {7000.0f, 1.0f, 1, 0.4875f, 0.0f, 1.55f},
        // Low layer halfway up its band with 30 % throttle: 0.275 split 0.3 / 0.7.
        {1500.0f, 0.3f, 0, 0.0825f, 0.1925f, 1.0f},
        // Idle (0..800) is silent from 1600 rpm.
        {1600.0f, 0.5f, 3, 0.0f, 0.0f, 1.01f},
        {2500.0f, 0.0f, 1, 0.0f, 0.65f * 0.125f, 1.1f},
    };
    for (const Case& c : cases) {
        car->engineRPM = c.rpm;
        car->fuelInput_V = c.fuel;
        audio->Update();
        const auto& layer = *audio->engineSounds[c.layer];
        ASSERT_TRUE(layer.audioSourceOn && layer.audioSourceOff);
        EXPECT_NEAR(layer.audioSourceOn->volume(), c.on, 1e-4f) << c.rpm;
        EXPECT_NEAR(layer.audioSourceOff->volume(), c.off, 1e-4f) << c.rpm;
        EXPECT_NEAR(layer.audioSourceOn->pitch(), c.pitch, 1e-4f) << c.rpm;
        // Throttle shifts volume between the two sources but not pitch, so they stay in tune while
        // one fades into the other.
        EXPECT_FLOAT_EQ(layer.audioSourceOff->pitch(), layer.audioSourceOn->pitch());
        // A layer with volume 0, such as idle at 1600 rpm, keeps playing, so it can fade in again
        // without a restart.
        EXPECT_TRUE(layer.audioSourceOn->isPlaying());
    }
}

TEST_F(AudioTest, GearClicksOnEveryChangeAndReversingWhinesBackwards) {
    car->currentGear = 2;
    audio->Update();
    EXPECT_EQ(SourcesNamed("Gear"), 1) << "the first frame differs from gear 0";
    // The gear has not changed since the last Update, so no second click may appear.
    audio->Update();
    EXPECT_EQ(SourcesNamed("Gear"), 1);
    car->currentGear = 3;
    audio->Update();
    // The first click is still sounding, so the second gets a source of its own.
    EXPECT_EQ(SourcesNamed("Gear"), 2);

    AudioSource* reverse = audio->reverseSound->audioSource.get();
    ASSERT_NE(reverse, nullptr);
    // A negative speed means driving backwards. The whine goes by the speed here, as currentGear
    // stays at 3 throughout.
    car->speed = -20.0f;
    audio->Update();
    EXPECT_NEAR(reverse->volume(), 0.5f, 1e-5f);
    EXPECT_NEAR(reverse->pitch(), 0.9f, 1e-5f);
    car->speed = 30.0f;
    audio->Update();
    EXPECT_FLOAT_EQ(reverse->volume(), 0.0f);
    // Wind at 30 km/h: 0.15 × 0.1 × 0.2.
    EXPECT_NEAR(audio->windSound->audioSource->volume(), 0.003f, 1e-6f);
}

TEST_F(AudioTest, AFinishedClickIsSwitchedOffAndPlaysTheNextClickWithoutAllocating) {
    car->currentGear = 2;
    audio->Update();
    car->currentGear = 3;
    audio->Update();
    ASSERT_EQ(SourcesNamed("Gear"), 2) << "overlapping clicks each have a source";
    world.RunFor(1.2f);  // the clips are 1 s long
    // The hub runs during the 1.2 s as well and may change gear, so the number of sources is read
    // here instead of being taken as 2.
    const int kept = SourcesNamed("Gear");
    for (AudioSource* s : audio->gameObject()->GetComponentsInChildren<AudioSource>(true)) {
        if (s->gameObject()->name != "Gear") continue;
        EXPECT_FALSE(s->gameObject()->activeSelf());
        EXPECT_FALSE(s->isPlaying());
    }

    const long before = testing_support::AllocationCount();
    // One above lastGear differs from the gear the part saw last, whatever the run before has left
    // there, so the next Update is bound to click.
    car->currentGear = audio->lastGear + 1;
    audio->Update();
    // The count is taken right after Update, so the allocations of the checks below do not enter
    // it.
    const long allocations = testing_support::AllocationCount() - before;
    AudioSource* click = audio->gearboxSound->audioSource.get();
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(SourcesNamed("Gear"), kept);
    EXPECT_TRUE(click->isPlaying());
    // A reused source has to start its clip from the beginning, at full click volume and at the
    // gearbox sound's place.
    EXPECT_EQ(click->time(), 0.0f);
    EXPECT_FLOAT_EQ(click->volume(), audio->gearboxSound->maxVolume);
    EXPECT_EQ(click->transform()->position(),
              audio->transform()->TransformPoint(audio->gearboxSound->localPosition));
    // Where allocations are not counted, the unchanged number of sources still shows the reuse.
    if (testing_support::AllocationsCounted()) {
        EXPECT_EQ(allocations, 0);
    }
}

TEST_F(AudioTest, ACrashIsAsLoudAsItsImpulseAndPlaysAtTheVehicleWithoutContacts) {
    Collision hit;
    // Loudness follows the length of the impulse, whichever axis it lies on: 10000 gives 0.5. On
    // the same scale 30000 would give 1.5, which is held at 1.
    hit.impulse = {0.0f, 10000.0f, 0.0f};
    audio->OnCollision(hit);
    AudioSource* crash = audio->crashSound->audioSource.get();
    ASSERT_NE(crash, nullptr);
    EXPECT_NEAR(crash->volume(), 0.5f, 1e-5f);
    EXPECT_EQ(crash->transform()->position(), audio->transform()->position());
    hit.impulse = {30000.0f, 0.0f, 0.0f};
    hit.contacts.push_back({});
    hit.contacts.back().point = {1.0f, 2.0f, 3.0f};
    audio->OnCollision(hit);
    // The source is fetched again, because the second crash may play on a different one while the
    // first still sounds.
    EXPECT_FLOAT_EQ(audio->crashSound->audioSource->volume(), 1.0f);
    EXPECT_EQ(audio->crashSound->audioSource->transform()->position(), Vector3(1, 2, 3));
}

TEST_F(AudioTest, DisablingSilencesTheSourcesAndEnablingRestoresThem) {
    world.Frame();             // Start, then the first mix
    audio->SetEnabled(false);  // before the collection at 0.1 s
    for (AudioSource* s : audio->gameObject()->GetComponentsInChildren<AudioSource>(true))
        EXPECT_FALSE(s->isPlaying()) << s->gameObject()->name;
    // The list is filled even though the collection at 0.1 s has not come round yet. The loop
    // after enabling goes over this list and would check nothing if it were empty.
    EXPECT_FALSE(audio->allAudioSources.empty());
    audio->SetEnabled(true);
    for (const auto& s : audio->allAudioSources) EXPECT_TRUE(s->gameObject()->activeSelf());
    audio->DisableEngineSounds();
    // The frame lets pending removals take effect and runs the mix once more, which must not bring
    // the engine sources back.
    world.Frame();
    EXPECT_EQ(SourcesNamed("On"), 0);
    EXPECT_EQ(SourcesNamed("Reverse"), 1) << "the other sounds stay";
}

}  // namespace
