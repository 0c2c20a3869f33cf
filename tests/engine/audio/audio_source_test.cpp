/*
 * Exercises AudioSource playback from Play to the end of a clip, along with what changes it on the
 * way: pausing, pitch, looping, activation, distance, mixer groups, filters and the listener's
 * global volume and pause. Time advances through the world's frames, and results are read from the
 * source or from the backend that receives its voices. Most tests rely on the backend the world
 * starts with and its counters; one installs a recorder to look at single voices. The shared clip
 * lasts one second, which sets most of the run times.
 */
#include <gtest/gtest.h>

#include <map>

#include "TestWorld.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioFilters.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

/// Remembers the last state of every voice it was told about.
class RecordingBackend : public AudioBackend {
  public:
    void StartVoice(const AudioVoice& v) override { live[v.id] = v; }
    void UpdateVoice(const AudioVoice& v) override { live[v.id] = v; }
    // Erasing here means that a voice found in the map has been started and not yet stopped.
    void StopVoice(int id) override { live.erase(id); }
    std::map<int, AudioVoice> live;
};

class AudioSourceTest : public testing_support::WorldTest {
  protected:
    std::shared_ptr<AudioClip> clip = AudioClip::Create("click", 1.0f, 1, 44100);

    AudioSource* Make(const std::string& name, bool playOnAwake = false) {
        // Holds back waking until the function returns, so the clip and playOnAwake are set by
        // then. Without it, a source meant to play on awake would wake with no clip.
        BuildScope scope;
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->SetClip(clip);
        source->playOnAwake = playOnAwake;
        return source;
    }
    NullAudioBackend& Null() {
        // The cast is unchecked, so this may be called only while the world's initial backend is
        // installed, not after SetBackend has put in another type.
        return static_cast<NullAudioBackend&>(world.System<AudioSystem>().backend());
    }
};

TEST_F(AudioSourceTest, AClipThatDoesNotLoopEndsAfterItsLength) {
    AudioSource* source = Make("gear");
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    world.RunFor(0.95f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.95f, 0.02f);
    // Brings the total to 1.01 s, just past the end of the clip. A finished source goes back to
    // time 0 instead of staying at its end.
    world.RunFor(0.06f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(Null().started, 1);
    EXPECT_EQ(Null().active, 0);
}

TEST_F(AudioSourceTest, OneShotsEndAfterTheirOwnClipsAndOverlap) {
    AudioSource* source = Make("sfx");
    auto shortClip = AudioClip::Create("tick", 0.25f, 1, 22050);
    source->PlayOneShot(clip);
    world.RunFor(0.5f);
    source->PlayOneShot(shortClip, 0.5f);
    EXPECT_EQ(Null().active, 2);
    // The short clip started at 0.5 s and ends at 0.75 s, so at 0.8 s only the long one is left.
    // That one ends at 1.0 s, before the last check at 1.05 s.
    world.RunFor(0.3f);
    EXPECT_EQ(Null().active, 1);
    EXPECT_TRUE(source->isPlaying());
    world.RunFor(0.25f);
    EXPECT_FALSE(source->isPlaying());
    // One-shots count towards isPlaying but leave the source's own clip alone.
    EXPECT_EQ(source->clip(), clip);
}

TEST_F(AudioSourceTest, PitchAndLoopChangeWhenTheClipEnds) {
    AudioSource* fast = Make("fast");
    fast->SetPitch(2.0f);
    AudioSource* looping = Make("engine");
    looping->loop = true;
    fast->Play();
    looping->Play();
    // At pitch 2 the one-second clip is over after 0.5 s.
    world.RunFor(0.55f);
    EXPECT_FALSE(fast->isPlaying());
    world.RunFor(1.0f);
    EXPECT_TRUE(looping->isPlaying());
    // After 1.55 s the looping clock has wrapped once: 1.55 - 1 = 0.55.
    EXPECT_NEAR(looping->time(), 0.55f, 0.03f);
}

TEST_F(AudioSourceTest, PlayRestartsAndStopEndsEverything) {
    AudioSource* source = Make("horn");
    source->Play();
    world.RunFor(0.5f);
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
    source->PlayOneShot(clip);
    // Stop ends the one-shot as well as the main clip.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Null().active, 0);
}

TEST_F(AudioSourceTest, PauseFreezesAndUnPauseResumes) {
    AudioSource* source = Make("music");
    source->Play();
    world.RunFor(0.3f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    const float at = source->time();
    world.RunFor(2.0f);
    // An exact comparison: a paused clock may not drift at all, however long the pause.
    EXPECT_EQ(source->time(), at);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ListenerPauseFreezesSourcesThatDoNotIgnoreIt) {
    AudioSource* game = Make("engine");
    AudioSource* menu = Make("click");
    menu->ignoreListenerPause = true;
    game->Play();
    menu->Play();
    world.RunFor(0.2f);
    AudioListener::SetPause(true);
    const float frozenAt = game->time();
    world.RunFor(0.3f);
    EXPECT_EQ(game->time(), frozenAt);
    // Unlike a source's own Pause, a listener pause leaves isPlaying true. The clock stands still
    // and the audible volume drops to 0.
    EXPECT_TRUE(game->isPlaying());
    EXPECT_EQ(game->audibleVolume(), 0.0f);
    // The menu source ignores the pause, so its clock covers both runs: 0.2 + 0.3 = 0.5.
    EXPECT_NEAR(menu->time(), 0.5f, 0.03f);
    EXPECT_EQ(menu->audibleVolume(), 1.0f);
    world.RunFor(2.0f);
    EXPECT_TRUE(game->isPlaying());  // a paused listener never lets a clip run out
    AudioListener::SetPause(false);
    // The game clock resumes from 0.2 s, and 0.2 + 0.9 = 1.1 takes it past the end of the clip.
    world.RunFor(0.9f);
    EXPECT_FALSE(game->isPlaying());
}

TEST_F(AudioSourceTest, ListenerVolumeScalesSourcesThatDoNotIgnoreIt) {
    AudioSource* game = Make("engine");
    AudioSource* ui = Make("ui");
    game->SetVolume(0.8f);
    ui->ignoreListenerVolume = true;
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    // The source's volume times the listener's: 0.8 * 0.5 = 0.4. The ui source leaves the second
    // factor out.
    EXPECT_FLOAT_EQ(game->audibleVolume(), 0.4f);
    EXPECT_FLOAT_EQ(ui->audibleVolume(), 1.0f);
    AudioListener::SetVolume(0.0f);
    EXPECT_EQ(game->audibleVolume(), 0.0f);
    // Values above the range are clamped to 1, not refused.
    AudioListener::SetVolume(7.0f);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    game->mute = true;
    EXPECT_EQ(game->audibleVolume(), 0.0f);
}

TEST_F(AudioSourceTest, ListenerStateBelongsToItsWorld) {
    AudioListener::SetVolume(0.0f);
    {
        // The static listener calls act on the current world. A new World takes that place with
        // fresh defaults, and when the block ends the outer world and its volume of 0 are current
        // again.
        World other;
        EXPECT_EQ(AudioListener::volume(), 1.0f);
        EXPECT_FALSE(AudioListener::pause());
    }
    EXPECT_EQ(AudioListener::volume(), 0.0f);
}

TEST_F(AudioSourceTest, TimeScaleDoesNotSlowSound) {
    AudioSource* source = Make("music");
    source->Play();
    // Even with game time stopped, the source's clock runs on through the half second below.
    Time::SetTimeScale(0.0f);
    world.RunFor(0.5f);
    EXPECT_NEAR(source->time(), 0.5f, 0.03f);
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, DeactivationSilencesAndPlayOnAwakePlaysAgain) {
    AudioSource* awake = Make("engine", true);
    AudioSource* manual = Make("horn");
    EXPECT_TRUE(awake->isPlaying());
    manual->Play();
    world.RunFor(0.3f);
    awake->gameObject()->SetActive(false);
    manual->gameObject()->SetActive(false);
    EXPECT_FALSE(awake->isPlaying());
    EXPECT_FALSE(manual->isPlaying());
    awake->gameObject()->SetActive(true);
    manual->gameObject()->SetActive(true);
    EXPECT_TRUE(awake->isPlaying());
    // Reactivation starts the clip from the beginning instead of resuming at 0.3 s. The manual
    // source stays silent, since being active doesn't play it.
    EXPECT_EQ(awake->time(), 0.0f);
    EXPECT_FALSE(manual->isPlaying());
    EXPECT_EQ(Null().active, 1);
}

TEST_F(AudioSourceTest, DisabledSourcesAndMissingClipsDoNotPlay) {
    AudioSource* source = Make("off");
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Can not play a disabled audio source (off (AudioSource))"));
    source->SetEnabled(true);
    source->PlayOneShot(nullptr);
    // The null one-shot is the one error so far; playing while disabled was just a warning.
    EXPECT_EQ(log.Errors(), 1);
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, NewClipStopsTheOldOne) {
    AudioSource* source = Make("blow");
    source->Play();
    // Changing the clip stops playback and doesn't start the new clip, so Play is needed again.
    // The new clip lasts 2 s and still plays at 1.5 s, when the old one would have ended.
    source->SetClip(AudioClip::Create("other", 2.0f, 1, 44100));
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    world.RunFor(1.5f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheObjectEndsItsVoices) {
    AudioSource* source = Make("crash");
    source->Play();
    source->PlayOneShot(clip);
    Object::Destroy(source->gameObject());
    world.Frame();
    EXPECT_EQ(Null().active, 0);
    // Both the main voice and the one-shot must be stopped, or the backend would go on playing
    // sounds with no owner.
    EXPECT_EQ(Null().stopped, 2);
}

TEST_F(AudioSourceTest, DistanceRollOffFromTheListener) {
    GameObject* ears = GameObject::Create("Camera");
    ears->AddComponent<AudioListener>();
    AudioSource* source = Make("engine");
    source->SetSpatialBlend(1.0f);
    source->SetMinDistance(10.0f);
    source->SetMaxDistance(200.0f);
    struct Case {
        AudioRolloffMode mode;
        float distance, gain;
    };
    for (const Case& c :
         {Case{AudioRolloffMode::Logarithmic, 5, 1.0f},
          Case{AudioRolloffMode::Logarithmic, 40, 0.25f},
          Case{AudioRolloffMode::Logarithmic, 1000, 0.05f},
          Case{AudioRolloffMode::Linear, 105, 0.5f}, Case{AudioRolloffMode::Linear, 300, 0.0f}}) {
        source->rolloffMode = c.mode;
        source->transform()->SetPosition({0, 0, c.distance});
        // Logarithmic gain is minimum / distance: 10 / 40 = 0.25. It is full inside the minimum
        // and stops falling at the maximum, so 1000 m gives 10 / 200 = 0.05. Linear gain reaches 0
        // at the maximum: (200 - 105) / (200 - 10) = 0.5.
        EXPECT_NEAR(source->audibleVolume(), c.gain, 1e-4f) << c.distance;
    }
    // A blend of 0 makes the sound flat, so distance no longer counts although the source is still
    // 300 m away.
    source->SetSpatialBlend(0.0f);
    EXPECT_EQ(source->audibleVolume(), 1.0f);
}

TEST_F(AudioSourceTest, MixerGroupsMultiplyDownTheChain) {
    auto master = AudioMixerGroup::Create("Master");
    auto sfx = AudioMixerGroup::Create("SFX", master);
    master->volume = 0.5f;
    sfx->volume = 0.5f;
    AudioSource* source = Make("tyres");
    source->outputAudioMixerGroup = sfx;
    // The source's 1 * sfx 0.5 * master 0.5 = 0.25. A mute further up the chain silences it just
    // the same.
    EXPECT_FLOAT_EQ(source->audibleVolume(), 0.25f);
    master->mute = true;
    EXPECT_EQ(source->audibleVolume(), 0.0f);
    master->mute = false;
    master->parent = sfx;  // a loop is refused, not followed forever
    // A chain that loops yields 0, so a wrong setup is silent and logged once.
    EXPECT_EQ(sfx->EffectiveVolume(), 0.0f);
    EXPECT_EQ(log.Errors(), 1);
    master->parent.reset();  // the loop would keep both groups alive
}

TEST_F(AudioSourceTest, BackendSeesGainPitchAndFilters) {
    auto backend = std::make_unique<RecordingBackend>();
    // Refers to the backend object itself, which stays where it is when the unique_ptr is moved
    // below.
    RecordingBackend& seen = *backend;
    world.System<AudioSystem>().SetBackend(std::move(backend));
    AudioSource* source = Make("engine");
    source->gameObject()->AddComponent<AudioLowPassFilter>()->cutoffFrequency = 1200.0f;
    source->SetVolume(0.6f);
    source->SetPitch(1.5f);
    source->loop = true;
    source->Play();
    source->PlayOneShot(clip, 0.5f);
    AudioListener::SetVolume(0.5f);
    world.Frame();
    ASSERT_EQ(seen.live.size(), 2u);
    // The map is ordered by voice id, so the main voice, started first, is at the front and the
    // one-shot at the back.
    const AudioVoice& main = seen.live.begin()->second;
    // 0.6 from the source * 0.5 from the listener = 0.3. The one-shot's own scale halves that
    // again to 0.15.
    EXPECT_FLOAT_EQ(main.gain, 0.3f);
    EXPECT_EQ(main.pitch, 1.5f);
    EXPECT_TRUE(main.loop);
    EXPECT_EQ(main.lowPassCutoff, 1200.0f);
    EXPECT_EQ(main.highPassCutoff, 0.0f);
    EXPECT_FLOAT_EQ(seen.live.rbegin()->second.gain, 0.15f);
    source->GetComponent<AudioLowPassFilter>()->SetEnabled(false);
    source->gameObject()->AddComponent<AudioHighPassFilter>()->cutoffFrequency = 300.0f;
    // Filter changes reach the backend with the next frame. A cutoff of 0 tells it that no such
    // filter is active, which is also how a disabled filter appears.
    world.Frame();
    EXPECT_EQ(seen.live.begin()->second.lowPassCutoff, 0.0f);
    EXPECT_EQ(seen.live.begin()->second.highPassCutoff, 300.0f);
}

TEST_F(AudioSourceTest, PlayClipAtPointCleansUpAfterItself) {
    AudioSource::PlayClipAtPoint(clip, {1, 2, 3});
    GameObject* temp = GameObject::Find("One shot audio");
    ASSERT_NE(temp, nullptr);
    EXPECT_TRUE(temp->GetComponent<AudioSource>()->isPlaying());
    // The temporary object must be gone soon after its one-second clip, with no call from the test
    // to destroy it.
    world.RunFor(1.1f);
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);
}

TEST_F(AudioSourceTest, PlayClipAtPointLivesAsLongAsItsSoundInTheSoundsClock) {
    // The sound plays in real time: slowed game time must not cut it short, and a stopped one
    // must not keep the object past its end.
    for (const float timeScale : {0.0f, 0.5f, 4.0f}) {
        Time::SetTimeScale(timeScale);
        AudioSource::PlayClipAtPoint(clip, {1, 2, 3});
        // The Ref turns false once its object is destroyed, so it can be tested after the end,
        // where a raw pointer would dangle.
        Ref<GameObject> temp = GameObject::Find("One shot audio");
        ASSERT_TRUE(temp);
        // The limits are the same at each scale: alive at 0.9 s, gone at 1.1 s. A lifetime counted
        // in scaled time would end after 0.25 s at scale 4, last 2 s at 0.5 and never end at 0.
        world.RunFor(0.9f);
        ASSERT_TRUE(temp) << "time scale " << timeScale;
        EXPECT_TRUE(temp->GetComponent<AudioSource>()->isPlaying()) << "time scale " << timeScale;
        world.RunFor(0.2f);
        EXPECT_FALSE(temp) << "time scale " << timeScale;
    }
    Time::SetTimeScale(1.0f);
}

}  // namespace
