/*
 * Checks how AudioClip is created, read from JSON, synthesised from a tone and overwritten with
 * raw samples. Results are read back through GetData at chosen sample offsets and compared with
 * hand-worked waveform values. Refused input is counted through the log, one error for each fault.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "engine/audio/AudioClip.h"

using namespace engine;

namespace {

using AudioClipTest = testing_support::WorldTest;

TEST_F(AudioClipTest, CreateGivesLengthAndSamples) {
    auto clip = AudioClip::Create("idle", 1.5f, 2, 22050);
    ASSERT_TRUE(clip);
    // 1.5 s * 22050 = 33075. The count is per channel, so stereo doesn't double it.
    EXPECT_EQ(clip->samples(), 33075);
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
    EXPECT_EQ(clip->channels(), 2);
}

TEST_F(AudioClipTest, CreateRefusesNonsense) {
    EXPECT_EQ(AudioClip::Create("a", 0.0f, 1, 44100), nullptr);
    EXPECT_EQ(AudioClip::Create("b", 1.0f, 0, 44100), nullptr);
    EXPECT_EQ(AudioClip::Create("c", 1.0f, 1, 10), nullptr);
    // NaN compares false with everything, so a plain check for a length of zero or less would let
    // it through.
    EXPECT_EQ(AudioClip::Create("d", NAN, 1, 44100), nullptr);
    EXPECT_EQ(log.Errors(), 4);
}

TEST_F(AudioClipTest, JsonToneIsSynthesisedWhenRead) {
    AudioClip clip;
    clip.name = "horn";
    clip.FromJson(nlohmann::json::parse(R"({"type":"AudioClip","length":0.5,"frequency":8000,
        "tone":{"wave":"sine","pitch":1000,"volume":0.5}})"));
    EXPECT_FLOAT_EQ(clip.length(), 0.5f);
    std::vector<float> data(8);
    ASSERT_TRUE(clip.GetData(data, 0));
    // 1000 Hz at 8000 samples per second: an eighth of a turn per sample.
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(data[size_t(i)], 0.5f * std::sin(2 * 3.14159265f * i / 8.0f), 1e-4f) << i;
    std::vector<float> wrapped(2);
    // Reading starts at the last sample, 3999 of 4000, and wraps, so the second value is sample 0
    // again.
    ASSERT_TRUE(clip.GetData(wrapped, clip.samples() - 1));
    EXPECT_NEAR(wrapped[1], data[0], 1e-6f);
}

TEST_F(AudioClipTest, JsonWithBadMembersKeepsDefaults) {
    AudioClip clip;
    clip.name = "bad";
    clip.FromJson(nlohmann::json::parse(R"({"length":-2,"tone":{"wave":"bagpipe"}})"));
    EXPECT_EQ(clip.samples(), 0);
    EXPECT_EQ(clip.tone().wave, AudioWave::Sine);
    // The negative length and the unknown wave are reported separately, and each leaves its
    // default in place.
    EXPECT_EQ(log.Errors(), 2);
}

TEST_F(AudioClipTest, FadesShapeTheEnvelope) {
    auto clip = AudioClip::Create("crash", 1.0f, 1, 1000);
    AudioTone tone;
    // A square wave at full volume has a magnitude of 1 throughout, so the absolute sample value
    // is the envelope itself.
    tone.wave = AudioWave::Square;
    tone.volume = 1.0f;
    tone.fadeOut = 0.5f;
    clip->SetTone(tone);
    std::vector<float> at(1);
    clip->GetData(at, 100);
    EXPECT_FLOAT_EQ(std::abs(at[0]), 1.0f);
    clip->GetData(at, 750);
    // The fade covers samples 500 to 1000. At 750 a quarter second of the half is left, so 0.25 /
    // 0.5 = 0.5.
    EXPECT_NEAR(std::abs(at[0]), 0.5f, 1e-3f);
}

TEST_F(AudioClipTest, WrittenDataReplacesTheTone) {
    auto clip = AudioClip::Create("rec", 0.01f, 1, 1000);
    const std::vector<float> samples = {0.1f, 0.2f};
    EXPECT_TRUE(clip->SetData(samples, 8));
    // The clip holds 10 samples, so two fit at 8 but not at 9. Writing doesn't wrap as reading
    // does; the refused call logs an error and leaves the data unchanged.
    EXPECT_FALSE(clip->SetData(samples, 9));
    std::vector<float> out(2);
    clip->GetData(out, 8);
    EXPECT_EQ(out, samples);
    EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
