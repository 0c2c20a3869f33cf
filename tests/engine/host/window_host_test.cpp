/*
 * Opens real windows through RunWindow, lets them run a few frames and checks the result in a
 * screenshot read back from disk. The fixture builds scene objects and turns screen positions into
 * pixels of that image; tests set up a scene, run it with a frame limit and then sample single
 * pixels. Lit surfaces are checked by comparing channels, flat colours by value. The window tests
 * skip themselves without a display, while those for display detection and for a world that is not
 * current need none.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GlDriverKeeper.h"
#include "PngFile.h"
#include "ScopedTempDir.h"
#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/host/WindowHost.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

/// Sets an environment variable for the scope and puts the old value back.
class ScopedEnv {
  public:
    // The old value is copied, because the pointer from getenv may no longer hold once the
    // variable is changed. A null `value` removes the variable. The name is kept as a bare
    // pointer, so it must outlive the object; string literals do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that was not set before is removed again, not left empty. Several scopes on one
    // name work because they end in reverse order, each putting back what it found.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// Covers three cases in turn: no variable, an empty one, and a display that nothing is expected to
// answer on. The Wayland variable stays unset throughout, so it cannot supply a display instead.
TEST(DisplayAvailable, NeedsADisplayToTalkTo) {
    ScopedEnv x11("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_FALSE(engine::DisplayAvailable());
    ScopedEnv empty("DISPLAY", "");
    EXPECT_FALSE(engine::DisplayAvailable());
    ScopedEnv unreachable("DISPLAY", ":4711");
    EXPECT_FALSE(engine::DisplayAvailable());
}

TEST(RunWindow, RunsOnlyTheCurrentWorld) {
    engine::Debug::Capture log;
    engine::World older;
    // Created last, which makes it the current world, so running `older` has to be refused before
    // a window opens.
    engine::World current;
    const engine::WindowRun run = engine::RunWindow(older, {});
    EXPECT_FALSE(run.opened);
    EXPECT_EQ(run.frames, 0);
    EXPECT_TRUE(log.Contains("RunWindow needs the current world; nothing was run"));
}

/// Quits in the frame it is told to.
class QuitAt : public engine::Behaviour {
  public:
    // Counts down once per Update: a value of 2 quits in the second frame. Left at 0, the counter
    // goes straight to -1 and does not trigger.
    int frame = 0;
    int quits = 0;
    void Update() override {
        if (--frame == 0) engine::Application::Quit();
    }
    void OnApplicationQuit() override { ++quits; }
};

/// A window on the display there is; every test here is skipped without one.
class WindowTest : public testing_support::WorldTest {
  protected:
    // The check sits in SetUp because GoogleTest cannot skip a test from the fixture's
    // constructor.
    void SetUp() override {
        if (!engine::DisplayAvailable()) GTEST_SKIP() << "no display to open a window on";
        GameObject::Create("Driver")->AddComponent<testing_support::GlDriverKeeper>();
    }
    // The screen's size is static and would outlast the test, so the 1280 × 720 that other tests
    // count on is put back. This runs for skipped tests too.
    ~WindowTest() override { engine::Screen::SetResolution(1280, 720, false); }

    GameObject* Box(const char* name, Vector3 at, Color color, Vector3 scale = Vector3::one()) {
        GameObject* box = engine::Primitives::Create(engine::PrimitiveType::Cube, name);
        box->transform()->SetPosition(at);
        box->transform()->SetLocalScale(scale);
        box->GetComponent<engine::MeshRenderer>()->material()->SetColor(color);
        return box;
    }

    /// A camera on three boxes over a floor under a sun, and a UI: an orange panel at the
    /// lower left with a half-filled gauge, a label at the top.
    void BuildScene() {
        // The camera looks straight at the origin, so the red box there is what the middle pixel
        // of the screenshot shows. The other boxes stand to the sides, and the upper-left corner
        // stays free for the clear colour.
        GameObject* eye = GameObject::Create("Camera");
        eye->SetTag("MainCamera");
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(0.1f, 0.1f, 0.3f, 1.0f);
        eye->transform()->SetPosition({0, 1.5f, -6});
        eye->transform()->LookAt(Vector3{0, 0, 0});

        GameObject* sun = GameObject::Create("Sun");
        auto* light = sun->AddComponent<engine::Light>();
        light->type = engine::LightType::Directional;
        light->intensity = 1.0f;
        sun->transform()->SetEulerAngles({50, -30, 0});

        Box("Red", {0, 0, 0}, Color(0.9f, 0.1f, 0.1f), {1.5f, 1.5f, 1.5f});
        Box("Green", {-2.6f, 0, 1}, Color(0.1f, 0.8f, 0.2f));
        Box("Blue", {2.6f, 0, 1}, Color(0.2f, 0.3f, 0.9f));
        Box("Floor", {0, -1.0f, 2}, Color(0.5f, 0.5f, 0.5f), {12, 0.2f, 12});

        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        auto* panel = MakeRect("Panel", root, {-540, -260}, {160, 120});  // 20..180 × 40..160
        panel->gameObject()->AddComponent<engine::Image>()->SetColor(Color(1, 0.5f, 0, 1));
        auto* gauge = MakeRect("Gauge", root, {-380, -260}, {120, 120})
                          ->gameObject()
                          ->AddComponent<engine::Image>();
        gauge->type = engine::Image::Type::Filled;
        gauge->SetFillAmount(0.5f);
        gauge->SetColor(Color(1, 1, 0, 1));
        auto* label = MakeRect("Label", root, {0, 300}, {600, 80})
                          ->gameObject()
                          ->AddComponent<engine::Text>();
        label->SetText("Route 42 - Depot");
        label->SetFontSize(48);
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
    }
    // Offsets run from the parent's centre. On a 1280 × 720 screen, offset (-540, -260) puts the
    // centre at (100, 100), which is why the tests sample that pixel for the panel and the badge.
    engine::RectTransform* MakeRect(const char* name, GameObject* parent, engine::Vector2 offset,
                                    engine::Vector2 size) {
        auto* rt =
            GameObject::Create(name, parent->transform())->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(offset);
        return rt;
    }
    /// The pixel `y` rows from the bottom of the screenshot.
    const std::uint8_t* Pixel(int x, int y) const {
        // PNG rows run from the top down, screen positions from the bottom up, so the row is
        // flipped; each pixel takes four bytes. In a 1280 × 720 image, y = 100 is row 619. Nothing
        // checks the range, so x and y must lie inside the image.
        return pixels.data() + (static_cast<size_t>(height - 1 - y) * width + x) * 4;
    }

    // Must stay above `shot`, whose initialiser already asks it for a path.
    testing_support::ScopedTempDir dir{"busgame-window"};
    std::string shot = dir.File("host_window.png");
    // Filled by ReadPng; Pixel may be used only after that has succeeded.
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

TEST_F(WindowTest, DrawsTheCamerasThenTheInterfaceOnTop) {
    BuildScene();
    engine::WindowOptions options;
    options.frames = 3;
    options.screenshotPath = shot;
    const engine::WindowRun run = engine::RunWindow(world, options);
    ASSERT_TRUE(run.opened);
    EXPECT_EQ(run.frames, 3);
    ASSERT_TRUE(run.screenshotWritten);
    ASSERT_TRUE(host_test::ReadPng(shot, width, height, pixels));
    EXPECT_EQ(width, engine::Screen::width());
    EXPECT_EQ(height, engine::Screen::height());

    const std::uint8_t* centre = Pixel(width / 2, height / 2);  // the red box's face
    // Light changes the box's brightness, so the test asks for clearly more red than green or
    // blue, not for an exact colour.
    EXPECT_GT(centre[0], 80);
    EXPECT_LT(centre[1], centre[0] / 2);
    EXPECT_LT(centre[2], centre[0] / 2);
    const std::uint8_t* sky = Pixel(8, height - 8);  // the camera's clear colour
    // 0.1 × 255 = 25.5 and 0.3 × 255 = 76.5, with two levels of tolerance for rounding.
    EXPECT_NEAR(sky[0], 26, 2);
    EXPECT_NEAR(sky[2], 77, 2);
    const std::uint8_t* panel = Pixel(100, 100);
    // The interface is not lit, so the panel's colour must arrive as set: 255, 0.5 × 255 rounded
    // to about 128, and 0.
    EXPECT_EQ(panel[0], 255);
    EXPECT_NEAR(panel[1], 128, 1);
    EXPECT_EQ(panel[2], 0);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(WindowTest, SkyTexturesSpritesAndBlobShadowsShow) {
    GameObject* eye = GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::Skybox;
    eye->transform()->SetPosition({0, 1.5f, -6});
    eye->transform()->LookAt(Vector3{0, 0, 0});
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
    sun->transform()->SetEulerAngles({50, -30, 0});

    // A white box wearing a texture with a red and a blue half.
    auto halves = std::make_shared<engine::Texture2D>(2, 1);
    halves->SetPixel(0, 0, Color(1, 0, 0, 1));
    halves->SetPixel(1, 0, Color(0, 0, 1, 1));
    // Point filtering keeps the two texels apart; blending would mix red and blue over much of the
    // face.
    halves->filterMode = engine::FilterMode::Point;
    halves->Apply();
    Box("Textured", {0, 0.2f, 0}, Color::white(), {2, 2, 2})
        ->GetComponent<engine::MeshRenderer>()
        ->material()
        ->SetMainTexture(halves);
    Box("Floor", {0, -1.0f, 2}, Color(0.6f, 0.6f, 0.6f), {14, 0.2f, 14});
    GameObject* shadowed = GameObject::Create("Shadowed");
    // The floor is centred at y = -1 and is 0.2 thick, so its top is at -0.9 and the blob lies
    // right on it.
    shadowed->transform()->SetPosition({3.0f, -0.9f, -2.0f});
    shadowed->AddComponent<engine::BlobShadow>()->size = {1.5f, 1.5f};

    auto green = std::make_shared<engine::Texture2D>(8, 8);
    green->Fill(Color(0, 1, 0, 1));
    green->Apply();
    engine::Resources::Add("WindowTestGreen", green);
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    MakeRect("Badge", root, {-540, -260}, {160, 120})  // 20..180 × 40..160
        ->gameObject()
        ->AddComponent<engine::Image>()
        ->sprite = engine::Sprite::Create("Badge", "WindowTestGreen", {0, 0, 8, 8});

    // A magenta sign standing behind the box: the box hides its middle.
    GameObject* sign = GameObject::Create("Sign");
    // The sign reaches from x = -2.5 to 2.5 at z = 3. Seen from z = -6, the box's front edge at x
    // = 1, z = -1 covers the sign out to 1 × 9 / 5 = 1.8. The sample further down at x = 2.2
    // therefore falls on the strip that stays visible.
    auto* signRect = sign->AddComponent<engine::RectTransform>();
    sign->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    signRect->SetSizeDelta({5, 3});
    signRect->SetPosition({0, 0.2f, 3});
    MakeRect("Face", sign, {0, 0}, {5, 3})
        ->gameObject()
        ->AddComponent<engine::Image>()
        ->SetColor(Color(1, 0, 1, 1));

    engine::WindowOptions options;
    options.frames = 2;
    options.screenshotPath = shot;
    const engine::WindowRun run = engine::RunWindow(world, options);
    // Removed before the first ASSERT, which would leave the test early and the texture behind in
    // Resources.
    engine::Resources::Remove("WindowTestGreen");
    ASSERT_TRUE(run.opened);
    ASSERT_TRUE(host_test::ReadPng(shot, width, height, pixels));

    // The sky deepens upwards.
    const std::uint8_t* high = Pixel(8, height - 4);
    const std::uint8_t* low = Pixel(8, height * 3 / 4);
    EXPECT_GT(high[2], high[0] + 40);
    // The gap between blue and red measures how deep the sky's colour is, and it must be wider
    // near the top than lower down.
    EXPECT_GT(high[2] - high[0], low[2] - low[0]);
    // Both halves of the texture show on the box's front face, whose u runs upwards.
    const engine::Vector3 low3 = camera->WorldToScreenPoint({0, -0.3f, -1});
    const engine::Vector3 high3 = camera->WorldToScreenPoint({0, 0.7f, -1});
    const std::uint8_t* red = Pixel(static_cast<int>(low3.x), static_cast<int>(low3.y));
    const std::uint8_t* blue = Pixel(static_cast<int>(high3.x), static_cast<int>(high3.y));
    // A ratio holds whatever the light does to the face's brightness.
    EXPECT_GT(red[0], 3 * red[2]);
    EXPECT_GT(blue[2], 3 * blue[0]);
    const engine::Vector3 signEdge = camera->WorldToScreenPoint({2.2f, 0.2f, 3});
    const std::uint8_t* magenta = Pixel(static_cast<int>(signEdge.x), static_cast<int>(signEdge.y));
    EXPECT_GT(magenta[0], 200);
    EXPECT_GT(magenta[2], 200);
    EXPECT_LT(magenta[1], 60);
    // The sprite's texels, not the image's white.
    const std::uint8_t* badge = Pixel(100, 100);
    EXPECT_LT(badge[0], 10);
    EXPECT_GT(badge[1], 245);
    // The blob darkens the floor under it.
    const engine::Vector3 under = camera->WorldToScreenPoint({3.0f, -0.9f, -2.0f});
    // The mirror image of the blob's position, at the same height and distance from the camera, so
    // the blob is the difference that counts. It has to darken the floor by more than 30 levels.
    const engine::Vector3 beside = camera->WorldToScreenPoint({-3.0f, -0.9f, -2.0f});
    const std::uint8_t* dark = Pixel(static_cast<int>(under.x), static_cast<int>(under.y));
    const std::uint8_t* lit = Pixel(static_cast<int>(beside.x), static_cast<int>(beside.y));
    EXPECT_LT(dark[1] + 30, lit[1]);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(WindowTest, QuitEndsTheRunAndTheNullBackendsReturn) {
    auto* quitter = GameObject::Create("Quitter")->AddComponent<QuitAt>();
    // Well below the limit of 50, so a run of exactly two frames can only have been ended by Quit.
    // The quitting frame itself is counted.
    quitter->frame = 2;
    engine::WindowOptions options;
    options.frames = 50;
    const engine::WindowRun run = engine::RunWindow(world, options);
    ASSERT_TRUE(run.opened);
    EXPECT_EQ(run.frames, 2);
    EXPECT_FALSE(run.screenshotWritten);
    // OnApplicationQuit must reach the behaviour once, not once per remaining frame.
    EXPECT_EQ(quitter->quits, 1);
    auto& render = world.System<engine::RenderSystem>();
    // The world outlives the window, so its render system must be back on a backend that does not
    // need one.
    EXPECT_NE(dynamic_cast<engine::NullRenderBackend*>(&render.backend()), nullptr);
    EXPECT_EQ(engine::Screen::width(), 1280);
}

}  // namespace
