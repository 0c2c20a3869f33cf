/*
 * Tests the Doppler shift twice: as a pure formula with given velocities, then through a playing
 * AudioSource whose velocity comes from its movement between frames. The second part installs a
 * recording backend, so the shift can be compared both on the source and on the voice handed to
 * the backend. Positions must change before Frame is called, and the first frame merely sets the
 * starting point.
 */
#include <gtest/gtest.h>

#include <map>

#include "TestWorld.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioDoppler.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

TEST(DopplerShift, FollowsTheSpeedsAlongTheLineBetweenSourceAndListener) {
    // The listener lies on +Z from the source, so a positive Z velocity means approaching for the
    // source and receding for the listener.
    const Vector3 source{0, 0, 0}, listener{0, 0, 100};
    const float c = kSpeedOfSound;
    const struct {
        const char* what;
        Vector3 sourceVelocity, listenerVelocity;
        float level, shift;
    } cases[] = {
        {"still", {}, {}, 1, 1},
        {"source coming at 30 m/s", {0, 0, 30}, {}, 1, c / (c - 30)},
        {"source leaving at 30 m/s", {0, 0, -30}, {}, 1, c / (c + 30)},
        {"listener coming at 30 m/s", {}, {0, 0, -30}, 1, (c + 30) / c},
        {"half the level", {0, 0, 30}, {}, 0.5f, c / (c - 15)},
        {"level 0", {0, 0, 30}, {}, 0, 1},
        {"crossing sideways", {30, 0, 0}, {0, 30, 0}, 1, 1},
        {"both at the same speed", {0, 0, 30}, {0, 0, 30}, 1, (c - 30) / (c - 30)},
        {"a teleport's jump", {0, 0, 1e6f}, {}, 1, 2},
        {"a teleport away", {0, 0, -1e6f}, {}, 5, 2.0f / 3.0f},
    };
    // The expected shift is (c + listener speed towards the source) / (c - source speed towards
    // the listener), with speeds scaled by the level. The teleports show each speed held to half
    // of c after scaling: c / (c - c / 2) = 2 when coming, and c / (c + c / 2) = 2 / 3 when going,
    // even at level 5.
    for (const auto& k : cases)
        EXPECT_NEAR(DopplerShift(source, k.sourceVelocity, listener, k.listenerVelocity, k.level),
                    k.shift, 1e-4f)
            << k.what;
    EXPECT_EQ(DopplerShift(listener, {0, 0, 30}, listener, {}, 1), 1.0f);  // no direction
}

/// Remembers the last state of every voice.
class RecordingBackend : public AudioBackend {
  public:
    void StartVoice(const AudioVoice& v) override { live[v.id] = v; }
    void UpdateVoice(const AudioVoice& v) override { live[v.id] = v; }
    // Stopped voices are erased, so the map holds just those still sounding.
    void StopVoice(int id) override { live.erase(id); }
    std::map<int, AudioVoice> live;
};

class DopplerSourceTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingBackend>();
        // Taken before the move below, which hands ownership to the AudioSystem. The pointer stays
        // valid as long as that backend is installed.
        voices = backend.get();
        world.System<AudioSystem>().SetBackend(std::move(backend));
        ears = GameObject::Create("Camera");
        ears->AddComponent<AudioListener>();
        source = GameObject::Create("Car")->AddComponent<AudioSource>();
        source->SetClip(AudioClip::Create("engine", 10.0f, 1, 22050));
        source->loop = true;
        source->SetSpatialBlend(1.0f);
        // The car starts 200 m from the listener at the origin, so steps along +Z bring it closer.
        source->transform()->SetPosition({0, 0, -200});
        source->Play();
    }
    /// One frame with the car moved by `step` (m) before it.
    void Drive(Vector3 step) {
        source->transform()->SetPosition(source->transform()->position() + step);
        world.Frame();
    }
    // Needs a live voice: with an empty map, begin() must not be dereferenced.
    float Heard() const { return voices->live.begin()->second.doppler; }

    RecordingBackend* voices = nullptr;
    GameObject* ears = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(DopplerSourceTest, APassingCarSoundsHigherComingAndLowerGoingAndItsClockFollows) {
    world.Frame();
    EXPECT_EQ(source->dopplerShift(), 1.0f);  // no movement seen yet
    const Vector3 step{0, 0, 30.0f / 60.0f};  // 30 m/s at 60 frames a second
    Drive(step);
    const float coming = kSpeedOfSound / (kSpeedOfSound - 30.0f);
    EXPECT_NEAR(source->dopplerShift(), coming, 1e-3f);
    EXPECT_NEAR(Heard(), coming, 1e-3f);
    const float before = source->time();
    Drive(step);
    // The shift also speeds up playback, so the source's clock gains more than 1 / 60 s in this
    // frame.
    EXPECT_NEAR(source->time() - before, coming / 60.0f, 1e-4f);

    // Moves the car roughly 249 m in one frame, thousands of metres per second. From here the same
    // step leads away from the listener.
    source->transform()->SetPosition({0, 0, 50});
    world.Frame();  // the jump past the listener is capped
    EXPECT_LE(source->dopplerShift(), 3.0f);
    Drive(step);
    EXPECT_NEAR(source->dopplerShift(), kSpeedOfSound / (kSpeedOfSound + 30.0f), 1e-3f);
}

TEST_F(DopplerSourceTest, LevelZeroPlainSoundAndAMovingListenerAreHeardAsTheyShould) {
    const Vector3 step{0, 0, 0.5f};
    world.Frame();
    source->SetDopplerLevel(0.0f);
    Drive(step);
    EXPECT_EQ(source->dopplerShift(), 1.0f);
    source->SetDopplerLevel(1.0f);
    source->SetSpatialBlend(0.0f);
    Drive(step);
    EXPECT_EQ(source->dopplerShift(), 1.0f);

    // The listener drives towards a car standing still.
    source->SetSpatialBlend(1.0f);
    // A frame with the car at rest clears the speed left from the last step, so what follows comes
    // from the listener alone.
    Drive({});
    ears->transform()->SetPosition({0, 0, -0.5f});
    world.Frame();
    EXPECT_NEAR(source->dopplerShift(), (kSpeedOfSound + 30.0f) / kSpeedOfSound, 1e-3f);
    EXPECT_NEAR(world.System<AudioSystem>().listenerVelocity().z, -30.0f, 1e-2f);
}

}  // namespace
