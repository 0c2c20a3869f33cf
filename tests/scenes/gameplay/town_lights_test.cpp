#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "gameplay/TownMap.h"
#include "gameplay/TownTraffic.h"

#include "Flowtide/Scripts/FLW_TrafficLight.h"

using namespace engine;

namespace {

using TownLightsTest = testing_support::WorldTest;
using State = FLW_TrafficLight::LightState;

/// The lights of one crossing, split by the way they face.
struct Crossing {
    std::vector<FLW_TrafficLight*> avenue;
    std::vector<FLW_TrafficLight*> cross;
    float avenueRedFor = 0.0f;  ///< s since every avenue light went red
    float crossRedFor = 0.0f;   ///< s
};

bool AllRed(const std::vector<FLW_TrafficLight*>& lights) {
    for (const FLW_TrafficLight* light : lights)
        if (light->lightState != State::Red) return false;
    return true;
}

// At every crossing the two ways take turns: a light shows yellow between its green and its
// red, and one way has been red for a moment before the other goes, so a car the yellow caught
// in the crossing never meets the cross traffic starting.
TEST_F(TownLightsTest, TheWaysAtACrossingTakeTurnsWithAYellowAndAClearingRed) {
    scenes::town::BuildTownTraffic(0);
    std::vector<Crossing> crossings(scenes::town::kCrossingZ.size());
    for (FLW_TrafficLight* light : Object::FindObjectsOfType<FLW_TrafficLight>()) {
        const Vector3 at = light->transform()->position();
        for (std::size_t i = 0; i < crossings.size(); ++i) {
            if (std::abs(at.z - scenes::town::kCrossingZ[i]) > 15.0f) continue;
            const bool alongAvenue = std::abs(light->transform()->forward().z) > 0.9f;
            (alongAvenue ? crossings[i].avenue : crossings[i].cross).push_back(light);
        }
    }
    for (const Crossing& crossing : crossings) {
        ASSERT_EQ(crossing.avenue.size(), 2u);
        ASSERT_EQ(crossing.cross.size(), 2u);
    }

    constexpr float kFrame = 1.0f / 60.0f;  ///< s
    constexpr float kClearing = 0.5f;       ///< s both ways are red at least
    std::vector<State> before;
    std::vector<float> greenFor;  ///< s each light was green, in the order of the crossings
    for (int frame = 0; frame < 90 * 60; ++frame) {  // three cycles and more
        world.Frame(kFrame);
        std::size_t n = 0;
        for (Crossing& crossing : crossings) {
            const bool avenueRed = AllRed(crossing.avenue);
            const bool crossRed = AllRed(crossing.cross);
            ASSERT_TRUE(avenueRed || crossRed) << "both ways go at once, frame " << frame;
            if (!avenueRed) {
                EXPECT_GE(crossing.crossRedFor, kClearing) << "frame " << frame;
            }
            if (!crossRed) {
                EXPECT_GE(crossing.avenueRedFor, kClearing) << "frame " << frame;
            }
            crossing.avenueRedFor = avenueRed ? crossing.avenueRedFor + kFrame : 0.0f;
            crossing.crossRedFor = crossRed ? crossing.crossRedFor + kFrame : 0.0f;
            for (const auto* way : {&crossing.avenue, &crossing.cross}) {
                for (const FLW_TrafficLight* light : *way) {
                    if (before.size() <= n) before.push_back(light->lightState);
                    if (greenFor.size() <= n) greenFor.push_back(0.0f);
                    EXPECT_FALSE(before[n] == State::Green && light->lightState == State::Red)
                        << "a light went from green to red without a yellow, frame " << frame;
                    if (light->lightState == State::Green) greenFor[n] += kFrame;
                    before[n++] = light->lightState;
                }
            }
        }
    }
    for (float seconds : greenFor) EXPECT_GT(seconds, 20.0f) << "every way gets its turns";
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
