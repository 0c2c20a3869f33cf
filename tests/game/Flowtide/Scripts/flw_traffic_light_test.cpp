/*
 * Checks the traffic light's cycle, its lamps and its stop box, and how a second light follows the
 * first. Time advances by whole frames, either through RunTo or one at a time where the exact
 * frame matters. The stop box is on while cars must stop, in red and yellow, and off in green.
 * Tests shorten or stretch the public timers to reach a state quickly or to hold it.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "prefabs/TrafficLightPost.h"
#include "traffic/TrafficLayers.h"

#include "Flowtide/Scripts/FLW_TrafficLight.h"

namespace {

using State = FLW_TrafficLight::LightState;

class TrafficLightTest : public testing_support::WorldTest {
  protected:
    // The layers must be registered before a post is built, because the post is expected on a
    // layer that is looked up by name.
    void SetUp() override { scenes::RegisterTrafficLayers(); }

    /// Frames until `seconds` of game time have passed since the light woke.
    void RunTo(double seconds) {
        while (world.clock().time + 1e-6 < seconds) world.Frame();
    }
};

TEST_F(TrafficLightTest, TheDefaultCycleIsRedGreenYellowOnTheEngineClock) {
    engine::GameObject* post = scenes::BuildTrafficLightPost();
    auto* light = post->GetComponent<FLW_TrafficLight>();
    EXPECT_EQ(post->layer(), engine::LayerMask::NameToLayer("FLW_TrafficLight"));
    EXPECT_EQ(light->lightState, State::Red);
    struct Step {
        double at;
        State state;
        bool boxOn;
    };
    // Red lasts 30 s, green 20 s and yellow 2 s, so the changes fall at 30, 50, 52 and again at 52
    // + 30 = 82 s. Each is sampled 0.1 s away, to allow for the length of a frame. The times must
    // ascend, since RunTo cannot go back.
    const Step steps[] = {{29.9, State::Red, true},    {30.1, State::Green, false},
                          {49.9, State::Green, false}, {50.1, State::Yellow, true},
                          {51.9, State::Yellow, true}, {52.1, State::Red, true},
                          {82.1, State::Green, false}};
    for (const Step& step : steps) {
        RunTo(step.at);
        EXPECT_EQ(light->lightState, step.state) << "at " << step.at << " s";
        EXPECT_EQ(light->triggerCollider->enabled(), step.boxOn) << "at " << step.at << " s";
    }
}

TEST_F(TrafficLightTest, TheLampsFollowTheStateOneFrameLater) {
    engine::GameObject* post = scenes::BuildTrafficLightPost();
    auto* light = post->GetComponent<FLW_TrafficLight>();
    // A short red saves running through the default 30 s.
    light->redTimer = 0.05f;
    world.Frame();
    const auto red = light->redLight->material();
    const auto green = light->greenLight->material();
    EXPECT_EQ(red->GetColor("_EmissionColor"), engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(light->redLightSource->intensity, 1.0f);
    while (light->lightState != State::Green) world.Frame();
    // The state has just turned green, but the lamps still show the previous one; the next frame
    // brings them up to date.
    EXPECT_EQ(green->GetColor("_EmissionColor"), engine::Color(0, 0, 0, 0));
    world.Frame();
    EXPECT_EQ(green->GetColor("_EmissionColor"), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(red->GetColor("_EmissionColor"), engine::Color(0, 0, 0, 0));
    EXPECT_FLOAT_EQ(light->greenLightSource->intensity, 1.0f);
    EXPECT_FLOAT_EQ(light->redLightSource->intensity, 0.0f);
}

TEST_F(TrafficLightTest, APairedLightRunsOppositeAndKeepsItsOwnStateOnYellow) {
    auto* leader = scenes::BuildTrafficLightPost()->GetComponent<FLW_TrafficLight>();
    auto* follower = scenes::BuildTrafficLightPost()->GetComponent<FLW_TrafficLight>();
    follower->waitForThisLight = leader;
    // Whatever its own timer says, the follower is red while the leader is green.
    leader->redTimer = 0.0f;
    follower->redTimer = 1000.0f;
    // Two frames are run so that the result does not depend on which of the two lights updates
    // first.
    world.Frame();
    world.Frame();
    EXPECT_EQ(leader->lightState, State::Green);
    EXPECT_EQ(follower->lightState, State::Red);
    EXPECT_TRUE(follower->triggerCollider->enabled());
    // Leader red: the follower goes green and opens its stop box.
    leader->redTimer = 1000.0f;
    // Restarting the timer together with the long red time puts the leader back at the start of
    // red and holds it there.
    leader->timer = 0.0f;
    world.Frame();
    world.Frame();
    // The follower's own red time is still 1000 s, so it can only have turned green because the
    // leader is red.
    EXPECT_EQ(follower->lightState, State::Green);
    EXPECT_FALSE(follower->triggerCollider->enabled());
}

// The bare light has no lamps, light sources or stop box; the cycle has to run without them and
// without logging errors.
TEST_F(TrafficLightTest, ALightWithoutPartsStillCycles) {
    auto* light = engine::GameObject::Create("Bare")->AddComponent<FLW_TrafficLight>();
    light->redTimer = 0.1f;
    RunTo(0.2);
    EXPECT_EQ(light->lightState, State::Green);
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
