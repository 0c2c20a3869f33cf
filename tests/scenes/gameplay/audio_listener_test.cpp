/*
 * Loads the gameplay scene without traffic and checks that the active audio listener sits on the
 * main camera's object and is the only listener there is.
 */
#include "../PlaythroughTest.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"

#include "_Template/Scripts/GamePlayManager.h"

using namespace engine;

namespace playthrough_test {

namespace {

TEST_F(PlaythroughTest, ThePlayerHearsFromTheCameraTheyLookThrough) {
    scene.trafficCars = 0;
    SceneManager::LoadScene(2);
    // The flow manager appears only once the scene is up, so its instance marks the end of
    // loading.
    ASSERT_TRUE(RunUntil([] { return GamePlayManager::Instance() != nullptr; }, 5.0f));
    Step();
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const AudioListener* listener = world.System<AudioSystem>().activeListener();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->gameObject(), camera->gameObject());
    EXPECT_EQ(Object::FindObjectsOfType<AudioListener>().size(), 1u);  // the player camera's
}

}  // namespace

}  // namespace playthrough_test
