/*
 * Checks which camera counts as the main one and how points and rays are converted between world,
 * viewport and screen. The main camera is looked up in the current world by tag and enabled state,
 * so the tests change these and ask again. The projection tests rely on a 1280 x 720 screen, whose
 * centre is (640, 360), and compare within a tolerance because the results are rounded floats.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

using namespace engine;

namespace {

class CameraTest : public testing_support::WorldTest {
  protected:
    Camera* Make(const std::string& name, bool main) {
        GameObject* go = GameObject::Create(name);
        // Tagged before the component is added, so the camera already has its tag when it is
        // enabled; the case of a later tag is tested separately.
        if (main) go->SetTag("MainCamera");
        return go->AddComponent<Camera>();
    }
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = Make("Minimap", false);
    Camera* first = Make("Player", true);
    Camera* second = Make("Cinematic", true);
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Switching the first camera back on gives it precedence again, although the second was
    // enabled in the meantime.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    // Tagged after the camera was enabled, and after a lookup found none.
    other->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), other);
    other->gameObject()->SetTag("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    // Only the untagged camera is left: the first one's object is inactive and the second is
    // destroyed. The count doesn't depend on the tag.
    EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST_F(CameraTest, MainCameraBelongsToTheCurrentWorld) {
    Make("Player", true);
    {
        World inner;
        EXPECT_EQ(Camera::main(), nullptr);
        Camera* innerMain = Make("Inner", true);
        EXPECT_EQ(Camera::main(), innerMain);
    }
    // The end of the inner scope makes the fixture's world current again, with its camera intact.
    EXPECT_NE(Camera::main(), nullptr);
    EXPECT_EQ(Camera::main()->gameObject()->name, "Player");
}

TEST_F(CameraTest, WorldAndScreenPointsRoundTrip) {
    Camera* camera = Make("Player", true);
    camera->transform()->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(10, 30, 0));
    const auto& system = world.System<RenderSystem>();
    EXPECT_EQ(camera->pixelWidth(), system.screenWidth());
    const Vector3 ahead = camera->transform()->position() + camera->transform()->forward() * 20.0f;
    // A point straight ahead lands on the screen centre, and z holds its distance along the view
    // direction, here 20.
    ExpectNear(camera->WorldToScreenPoint(ahead), {640, 360, 20});
    for (Vector3 screen : {Vector3(0, 0, 5), Vector3(1280, 720, 50), Vector3(100, 600, 0.5f)}) {
        const Vector3 world = camera->ScreenToWorldPoint(screen);
        ExpectNear(camera->WorldToScreenPoint(world), screen, 0.02f);
        const Ray ray = camera->ScreenPointToRay(screen);
        const Vector3 onRay = ray.GetPoint(10.0f);
        const Vector3 back = camera->WorldToScreenPoint(onRay);
        // Only x and y are compared, because a point 10 units along the ray has a depth of its
        // own.
        EXPECT_NEAR(back.x, screen.x, 0.02f);
        EXPECT_NEAR(back.y, screen.y, 0.02f);
    }
}

TEST_F(CameraTest, ScreenCentreRayLooksForwardFromTheNearPlane) {
    Camera* camera = Make("Player", true);
    camera->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    const Ray ray = camera->ScreenPointToRay({640, 360, 0});
    // A yaw of 90 degrees turns forward from +z to +x, so the ray starts on the near plane along
    // x.
    ExpectNear(ray.direction, {1, 0, 0});
    ExpectNear(ray.origin, {camera->nearClipPlane, 0, 0});
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
    Camera* camera = Make("Top", false);
    camera->orthographic = true;
    camera->orthographicSize = 15.0f;
    // Viewport y = 1 is the top edge: a size of 15 puts it 15 units above the centre at any depth.
    ExpectNear(camera->ViewportToWorldPoint({0.5f, 1.0f, 10}), {0, 15, 10});
    ExpectNear(camera->WorldToViewportPoint({0, -15, 40}), {0.5f, 0.0f, 40});
    const Ray ray = camera->ViewportPointToRay({1.0f, 0.5f, 0});
    ExpectNear(ray.direction, {0, 0, 1});
    // Half the width is the half height times the aspect, 15 x 1280 / 720, about 26.7.
    ExpectNear(ray.origin, {15.0f * 1280 / 720, 0, camera->nearClipPlane});
}

TEST_F(CameraTest, FieldOfViewAndAspectStayUsable) {
    Camera* camera = Make("Player", true);
    camera->SetFieldOfView(500.0f);
    EXPECT_EQ(camera->fieldOfView(), 179.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1280.0f / 720.0f);
    camera->SetAspect(-1.0f);
    EXPECT_EQ(log.Errors(), 1);
    camera->rect = Rect(0, 0, 0.5f, 1);
    // The left half of the screen is 640 pixels wide, and the refused aspect of -1 leaves no trace
    // in the result.
    EXPECT_FLOAT_EQ(camera->aspect(), 640.0f / 720.0f);
    world.System<RenderSystem>().SetScreenSize(800, 800);
    EXPECT_EQ(camera->pixelWidth(), 400);
}

}  // namespace
