/*
 * Checks what a traffic car shows and sounds like: lamps, lens flares, engine and horn sources,
 * and body paint. The fixture places a main camera near the car, because distance to the camera
 * decides whether lights, sound and wheel alignment run at all. Most tests then set a state on the
 * car, let some frames pass and read the resulting lamp intensity or audio volume.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TrafficTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Vector3;
using LightType = FLW_CarController::LightType;
using traffic_test::WaypointOf;

class PresentationTest : public traffic_test::TrafficTest {
  protected:
    // The camera exists before the car wakes, but is moved only afterwards because its place
    // depends on the car's. It ends up 3 m above and 20 m to the side, near enough for lights and
    // sound to stay on.
    FLW_CarController* Car() {
        BuildNetwork();
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<engine::Camera>();
        FLW_CarController* car = PlaceCar(WaypointOf(manager, 1, 1));
        eye->transform()->SetPosition(car->transform()->position() + Vector3(0.0f, 3.0f, 20.0f));
        return car;
    }

    // The first lamp of that type in the car's list, or null if there is none. The tests use the
    // result directly, so the car prefab must carry the types they ask for.
    static engine::Light* Lamp(FLW_CarController* car, LightType type) {
        for (const auto& entry : car->lights)
            if (entry.lightType == type) return entry.light.get();
        return nullptr;
    }

    engine::Camera* camera = nullptr;
};

TEST_F(PresentationTest, AtNightBrakeLightsGlowAndHeadlightsShine) {
    FLW_CarController* car = Car();
    car->isNight = true;
    car->ignoreInputs = true;
    // With the brake released, the 0.2 below is the night glow alone and not a braking light.
    car->brakeInput = 0.0f;
    world.RunFor(1.0f);
    EXPECT_NEAR(Lamp(car, LightType::Brake)->intensity, 0.2f, 1e-3f);
    EXPECT_NEAR(Lamp(car, LightType::Headlight)->intensity, 1.0f, 1e-3f);
    // The lamp's own material glows with it.
    const auto& entry = car->lights[4];
    const engine::Color glow = entry.meshRenderer->materials()[0]->GetColor("_EmissionColor");
    EXPECT_GT(glow.r, 0.5f);
    car->isNight = false;
    world.RunFor(1.0f);
    EXPECT_EQ(Lamp(car, LightType::Headlight)->intensity, 0.0f);  // faded and snapped to 0
}

TEST_F(PresentationTest, IndicatorsBlinkAtOneHertzAndACrashedCarShowsHazards) {
    FLW_CarController* car = Car();
    car->ignoreInputs = true;
    car->willTurnRight = true;
    auto blinks = [&](LightType type) {
        int lit = 0;
        // 120 frames are two seconds at 60 frames a second. A lamp blinking once a second is lit
        // for about half of them, 60, and the bounds of 40 and 80 leave room for where in the
        // blink the count starts.
        for (int i = 0; i < 120; ++i) {
            world.Frame();
            if (Lamp(car, type)->intensity > 0.5f) ++lit;
        }
        return lit;
    };
    // Navigation decides the turn every frame; a crash holds it still.
    car->crashed = true;
    const int right = blinks(LightType::Indicator_R);
    // Only a right turn was set, so blinking on the left must come from the crash.
    const int left = blinks(LightType::Indicator_L);
    EXPECT_GT(right, 40);
    EXPECT_LT(right, 80);
    EXPECT_GT(left, 40);
    EXPECT_LT(left, 80);
}

TEST_F(PresentationTest, FarFromTheCameraACarGoesDarkAndSilentAtOnce) {
    FLW_CarController* car = Car();
    car->isNight = true;
    world.RunFor(0.5f);
    ASSERT_TRUE(car->engineSoundOnSource->isPlaying());
    ASSERT_GT(Lamp(car, LightType::Headlight)->intensity, 0.5f);
    camera->transform()->SetPosition(car->transform()->position() + Vector3(0.0f, 0.0f, 100.1f));
    world.Frame();
    EXPECT_FALSE(car->lighting || car->sounding || car->wheelAligning);
    EXPECT_FALSE(car->engineSoundOnSource->isPlaying());
    // The lamps follow on the next frame, without fading.
    world.Frame();
    EXPECT_EQ(Lamp(car, LightType::Headlight)->intensity, 0.0f);
    // The camera is still 100.1 m away; without the optimization the distance no longer matters,
    // and one frame brings all three back.
    car->optimization = false;
    world.Frame();
    EXPECT_TRUE(car->lighting && car->sounding && car->wheelAligning);
}

TEST_F(PresentationTest, LensFlaresStayFiniteAndNeverTurnNegative) {
    FLW_CarController* car = Car();
    engine::Light* light = Lamp(car, LightType::Headlight);
    auto* flare = light->gameObject()->GetComponent<engine::LensFlare>();
    light->intensity = 1.0f;
    struct Case {
        Vector3 offset;  ///< of the camera from the lamp, in the lamp's frame
        bool positive;
    };
    // The first case has zero distance and no direction, where a division or normalization could
    // yield infinity or NaN.
    const Case cases[] = {{{0, 0, 0}, true},         // the camera on the lamp
                          {{0, 0, 10}, true},        // straight ahead
                          {{5, 0, 5}, true},         // 45° off
                          {{0.5f, 0, -10}, false}};  // about 177° off, behind the lamp
    for (const Case& c : cases) {
        // The offset is turned from the lamp's frame into world space, so the angles hold
        // whichever way the lamp points.
        camera->transform()->SetPosition(light->transform()->TransformPoint(c.offset));
        car->LensFlare(light, flare, 0.85f);
        EXPECT_TRUE(std::isfinite(flare->brightness));
        EXPECT_GE(flare->brightness, 0.0f);
        // Together with the check above, this demands exactly 0 from behind the lamp, not merely a
        // small value.
        EXPECT_EQ(flare->brightness > 0.0f, c.positive);
        EXPECT_LE(flare->brightness, 10.0f);
    }
}

TEST_F(PresentationTest, DestroyingTheEngineSoundsForgetsBothSources) {
    FLW_CarController* car = Car();
    ASSERT_TRUE(car->engineSoundOnSource && car->engineSoundOffSource);
    car->DisableAllAudioSources();
    EXPECT_FALSE(car->engineSoundOnSource);
    EXPECT_FALSE(car->engineSoundOffSource);
    // Despite the method's name the horn source survives; only the two engine sources go.
    EXPECT_TRUE(car->hornSource);
    world.RunFor(0.2f);
    // Running, switching off and enabling again must all cope with the missing sources without
    // logging an error.
    car->gameObject()->SetActive(false);
    car->gameObject()->SetActive(true);
    world.RunFor(0.2f);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(PresentationTest, SourcesSitUnderOneContainerAndFollowTheThrottle) {
    FLW_CarController* car = Car();
    engine::Transform* container = car->transform()->Find("All Audio Sources");
    ASSERT_NE(container, nullptr);
    // The engine-on, engine-off and horn sources.
    EXPECT_EQ(container->childCount(), 3);
    engine::AudioSource* on = car->engineSoundOnSource.get();
    EXPECT_FLOAT_EQ(on->spatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(on->dopplerLevel(), 0.0f);
    EXPECT_TRUE(on->loop);
    EXPECT_FALSE(car->hornSource->isPlaying());
    car->gameObject()->SetActive(false);
    car->gameObject()->SetActive(true);
    world.Frame();
    EXPECT_FALSE(car->hornSource->isPlaying()) << "a recycled car must not honk";
    car->ignoreInputs = true;
    car->throttleInput = 1.0f;
    world.Frame();
    // The throttle crossfades the two engine sounds: at full throttle one is at the maximum volume
    // and the other at the minimum.
    EXPECT_NEAR(on->volume(), car->maxAudioVolume, 1e-4f);
    EXPECT_NEAR(car->engineSoundOffSource->volume(), car->minAudioVolume, 1e-4f);
}

TEST_F(PresentationTest, ACarHonksAfterTenSecondsBehindASlowCarThatHasNoReason) {
    FLW_CarController* car = Car();
    FLW_CarController* slow = PlaceCar(WaypointOf(manager, 1, 2));
    slow->engineRunning = false;
    // Keeps the car waiting behind the slow one instead of trying to get past it.
    car->canTakeover = false;
    int honks = 0;
    bool wasPlaying = false;
    for (int i = 0; i < 60 * 35; ++i) {
        world.Frame();
        const bool playing = car->hornSource->isPlaying();
        // Counts the moment the horn starts, so a honk lasting many frames counts once.
        if (playing && !wasPlaying) ++honks;
        wasPlaying = playing;
    }
    EXPECT_EQ(car->raycastedVehicle.get(), slow);
    // If the wait begins 4 s in and starts anew after each honk, the horn sounds at 14, 24 and 34
    // s. A later start leaves two honks within the 35 s, and a fourth would need more than 40 s.
    EXPECT_GE(honks, 2);
    EXPECT_LE(honks, 3);
}

TEST_F(PresentationTest, EveryEnableRepaintsTheBody) {
    FLW_CarController* car = Car();
    // Looks the material up anew on each call, so it reads the colour in use now and not one held
    // from before the car was switched off.
    auto paint = [&] { return car->paints[0].meshRenderer->materials()[0]->GetColor("_Color"); };
    const engine::Color first = paint();
    car->gameObject()->SetActive(false);
    car->gameObject()->SetActive(true);
    EXPECT_NE(paint(), first);
    EXPECT_FLOAT_EQ(paint().a, 1.0f);
}

}  // namespace
