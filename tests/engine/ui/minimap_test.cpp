/*
 * Checks that a map's content and compass strip slide opposite to a followed target. The fixture
 * wires a Minimap to two rects and creates a target without following it; a test calls
 * SetFollowTarget itself and reads the anchored positions after a frame.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Minimap.h"

using namespace engine;

namespace {

class MinimapTest : public ui_test::UiTest {
  protected:
    void SetUp() override {
        Canvas* canvas = MakeCanvas("Hud");
        RectTransform* frame = MakeRect("Map", canvas->transform(), {}, {200, 200});
        map = frame->gameObject()->AddComponent<Minimap>();
        map->mapContent = MakeRect("Content", frame, {}, {0, 0});
        map->compassStrip = MakeRect("Strip", frame, {}, {0, 30});
        map->pixelsPerMetre = 2.0f;
        map->compassPixelsPerDegree = 1.5f;
        target = GameObject::Create("Bus")->transform();
    }

    Minimap* map = nullptr;
    Transform* target = nullptr;
};

TEST_F(MinimapTest, TheMapKeepsTheTargetCentredAndTheCompassShowsItsHeading) {
    map->SetFollowTarget(target);
    target->SetPosition({10.0f, 3.0f, -20.0f});
    target->SetEulerAngles({0.0f, 90.0f, 0.0f});
    world.Frame();
    // At 2 pixels per metre, x 10 becomes -20 and z -20 becomes 40; the height of 3 plays no part.
    // The 90 degree heading at 1.5 pixels per degree gives -135.
    EXPECT_EQ(map->mapContent->anchoredPosition(), Vector2(-20.0f, 40.0f));
    EXPECT_NEAR(map->compassStrip->anchoredPosition().x, -135.0f, 1e-3f);
    EXPECT_EQ(map->compassStrip->anchoredPosition().y, 0.0f);
}

TEST_F(MinimapTest, WithoutATargetOrOnceItIsGoneNothingMoves) {
    world.Frame();
    EXPECT_EQ(map->mapContent->anchoredPosition(), Vector2(0.0f, 0.0f));
    map->SetFollowTarget(target);
    target->SetPosition({5.0f, 0.0f, 5.0f});
    world.Frame();
    // The frame before this put the content at (-10, -10), and it must stay there once the target
    // is gone.
    Object::Destroy(target->gameObject());
    world.Frame();
    world.Frame();
    EXPECT_EQ(map->followTarget(), nullptr);
    EXPECT_EQ(map->mapContent->anchoredPosition(), Vector2(-10.0f, -10.0f));
}

}  // namespace
