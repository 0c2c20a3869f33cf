/*
 * Runs the OpenAL backend against hand-made AudioVoice values and reads back its voice, clip and
 * playing counts, its gains, pitches and filters. SetUp opens a fresh backend for each test, and
 * voices are started, updated and stopped by id inside a frame opened by BeginFrame. What is
 * updated before EndFrame decides which voices keep sounding. The last test gives the backend to
 * the AudioSystem and works it through an AudioSource instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "TestWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/host/OpenAlAudioBackend.h"

namespace {

using engine::AudioVoice;
using engine::OpenAlAudioBackend;

/// OpenAL on its silent output, so no sound card is needed.
class OpenAlTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        // OpenAL Soft reads this variable when it starts up, so it must be set before Open. The
        // final 1 replaces a value already in the environment.
        setenv("ALSOFT_DRIVERS", "null", 1);
        backend = OpenAlAudioBackend::Open();
        // A skip in SetUp also keeps the test body from running, so the tests use backend without
        // a null check.
        if (!backend) GTEST_SKIP() << "OpenAL has no output device, not even the silent one";
    }
    // Fields not set here keep AudioVoice's defaults. The clip is passed as a raw pointer; the
    // fixture's shared pointers keep it alive.
    AudioVoice Voice(int id, const engine::AudioClip* of) const {
        AudioVoice v;
        v.id = id;
        v.clip = of;
        return v;
    }
    void Frame() { backend->BeginFrame({}); }

    std::unique_ptr<OpenAlAudioBackend> backend;
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Create("horn", 2.0f, 1, 22050);
    std::shared_ptr<engine::AudioClip> other = engine::AudioClip::Create("bell", 1.0f, 2, 22050);
};

TEST_F(OpenAlTest, VoicesGetSourcesAndClipsAreUploadedOnce) {
    Frame();
    backend->StartVoice(Voice(1, clip.get()));
    backend->StartVoice(Voice(2, clip.get()));
    backend->StartVoice(Voice(3, other.get()));
    backend->StartVoice(Voice(3, other.get()));  // a voice starts once
    // Voices 1 and 2 share a clip, so three voices need only two uploads.
    EXPECT_EQ(backend->voiceCount(), 3);
    EXPECT_EQ(backend->playingCount(), 3);
    EXPECT_EQ(backend->clipCount(), 2);

    // Stopping an id twice, or one that never started, does nothing more: the count falls once,
    // from 3 to 2.
    backend->StopVoice(2);
    backend->StopVoice(2);
    backend->StopVoice(99);
    EXPECT_EQ(backend->voiceCount(), 2);
    backend->StartVoice(Voice(4, clip.get()));
    EXPECT_EQ(backend->clipCount(), 2);
    EXPECT_EQ(backend->voiceCount(), 3);
    // A voice without a clip is ignored and takes no source.
    backend->StartVoice(Voice(5, nullptr));
    EXPECT_EQ(backend->voiceCount(), 3);
}

TEST_F(OpenAlTest, AVoiceLeftOutOfAFramePausesAndResumes) {
    Frame();
    backend->StartVoice(Voice(1, clip.get()));
    backend->StartVoice(Voice(2, clip.get()));
    backend->EndFrame();
    EXPECT_EQ(backend->playingCount(), 2);  // started this frame

    // Voice 2 is neither started nor updated in this frame, which pauses it without stopping it.
    Frame();
    backend->UpdateVoice(Voice(1, clip.get()));
    backend->EndFrame();
    EXPECT_EQ(backend->playingCount(), 1);  // voice 2 froze with its source

    Frame();
    backend->UpdateVoice(Voice(1, clip.get()));
    // An update is enough to resume the voice; it needs no second StartVoice.
    backend->UpdateVoice(Voice(2, clip.get()));
    backend->EndFrame();
    EXPECT_EQ(backend->playingCount(), 2);
}

TEST_F(OpenAlTest, GainIsTheVoicesGainWithItsBlendedRollOff) {
    Frame();
    AudioVoice v = Voice(1, clip.get());
    v.gain = 0.5f;
    v.distanceGain = 0.2f;
    v.spatialBlend = 0.5f;
    backend->StartVoice(v);
    // The blend moves the roll-off from 1 towards distanceGain: 1 + (0.2 - 1) * 0.5 = 0.6, so the
    // gain is 0.3.
    EXPECT_NEAR(backend->gainOf(1), 0.5f * 0.6f, 1e-5f);
    v.spatialBlend = 0.0f;  // a 2D voice ignores the distance
    backend->UpdateVoice(v);
    EXPECT_NEAR(backend->gainOf(1), 0.5f, 1e-5f);
    // An id with no voice reads as -1, which cannot be mistaken for silence.
    EXPECT_FLOAT_EQ(backend->gainOf(7), -1.0f);
}

TEST_F(OpenAlTest, PitchCarriesTheDopplerShift) {
    Frame();
    AudioVoice v = Voice(1, clip.get());
    v.pitch = 1.2f;
    v.doppler = 1.1f;
    backend->StartVoice(v);
    // Pitch and Doppler multiply: 1.2 * 1.1 = 1.32. With a Doppler of 5 the product is 6, which is
    // held at 3.
    EXPECT_NEAR(backend->pitchOf(1), 1.32f, 1e-5f);
    v.doppler = 5.0f;  // never past the fastest pitch
    backend->UpdateVoice(v);
    EXPECT_NEAR(backend->pitchOf(1), 3.0f, 1e-5f);
}

TEST_F(OpenAlTest, FiltersReachTheSoundThroughTheEffectsExtension) {
    if (!backend->effectsAvailable()) GTEST_SKIP() << "this OpenAL has no effects extension";
    Frame();
    AudioVoice v = Voice(1, clip.get());
    backend->StartVoice(v);
    EXPECT_TRUE(backend->filterOf(1).flat());
    const struct {
        float lowPass, highPass;
    } settings[] = {{500, 0}, {0, 2500}, {1000, 1000}, {0, 0}, {22050, 10}};
    // One voice goes through all settings, so each must replace the gains of the one before, {0,
    // 0} after {1000, 1000} included.
    for (const auto& s : settings) {
        v.lowPassCutoff = s.lowPass;
        v.highPassCutoff = s.highPass;
        backend->UpdateVoice(v);
        const engine::FilterGains want = engine::FilterGainsFor(s.lowPass, s.highPass);
        const engine::FilterGains got = backend->filterOf(1);
        EXPECT_NEAR(got.gainHF, want.gainHF, 1e-5f) << s.lowPass << " / " << s.highPass;
        EXPECT_NEAR(got.gainLF, want.gainLF, 1e-5f) << s.lowPass << " / " << s.highPass;
    }
    // A stopped voice hands its source on without the filter.
    v.lowPassCutoff = 500;
    backend->UpdateVoice(v);
    backend->StopVoice(1);
    backend->StartVoice(Voice(2, clip.get()));
    // Voice 2 has default cutoffs, so a filter found here would be left over from voice 1.
    EXPECT_TRUE(backend->filterOf(2).flat());
    EXPECT_EQ(backend->playingCount(), 1);
}

TEST_F(OpenAlTest, WithoutTheEffectsExtensionFilteredSoundsStillPlay) {
    // Closes the first backend before the second opens; assignment alone would have both open for
    // a moment.
    backend.reset();
    backend = OpenAlAudioBackend::Open(false);
    ASSERT_TRUE(backend);
    EXPECT_FALSE(backend->effectsAvailable());
    EXPECT_TRUE(log.Contains("OpenAL effects are off; sounds play unfiltered"));
    Frame();
    AudioVoice v = Voice(1, clip.get());
    v.lowPassCutoff = 800;
    v.highPassCutoff = 300;
    v.gain = 0.5f;
    backend->StartVoice(v);
    backend->UpdateVoice(v);
    backend->EndFrame();
    EXPECT_EQ(backend->playingCount(), 1);
    EXPECT_NEAR(backend->gainOf(1), 0.5f, 1e-5f);
    // The cutoffs are dropped while the gain still applies, and the lack of effects is logged
    // without counting as an error.
    EXPECT_TRUE(backend->filterOf(1).flat());
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(OpenAlTest, TheAudioSystemDrivesItsSources) {
    auto& audio = world.System<engine::AudioSystem>();
    // Taken before the move, since the system owns the backend afterwards. It is not used after
    // SetBackend(nullptr).
    OpenAlAudioBackend* al = backend.get();
    audio.SetBackend(std::move(backend));
    auto* source = engine::GameObject::Create("Engine")->AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    // A looping clip cannot run out, so the counts change only through Pause, UnPause and Stop.
    source->loop = true;
    source->Play();
    world.Frame();
    EXPECT_EQ(al->voiceCount(), 1);
    EXPECT_EQ(al->playingCount(), 1);
    source->Pause();
    world.Frame();
    EXPECT_EQ(al->playingCount(), 0);
    source->UnPause();
    world.Frame();
    EXPECT_EQ(al->playingCount(), 1);
    source->Stop();
    // Stop reaches the backend at once, with no frame in between.
    EXPECT_EQ(al->voiceCount(), 0);
    audio.SetBackend(nullptr);
}

}  // namespace
