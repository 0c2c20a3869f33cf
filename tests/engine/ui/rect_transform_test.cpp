/*
 * Checks how anchors, pivot, size and offsets turn into rectangles on a 1000 by 500 screen, and
 * how a canvas scaler stretches them. Tests place rects under the fixture's canvas, change one
 * through its setters and compare worldRect() or anchoredPosition() with values worked out by
 * hand. Coordinates start at the lower-left corner with y pointing up. Most layout changes are
 * read back at once; only the scaler's first result waits for a frame.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

namespace {

class RectTransformTest : public ui_test::UiTest {
  protected:
    // Compares with a tolerance of 0.001, since the rects come from float arithmetic.
    void ExpectRect(const Rect& actual, Rect expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.width, expected.width, 1e-3f);
        EXPECT_NEAR(actual.height, expected.height, 1e-3f);
    }
    engine::Canvas* canvas = MakeCanvas("Canvas");
};

TEST_F(RectTransformTest, OverlayCanvasFillsTheScreenInPixels) {
    ExpectRect(canvas->rectTransform()->worldRect(), {0, 0, 1000, 500});
    // rect() is measured from the pivot, here the centre, so its corner is at minus half the size.
    ExpectRect(canvas->rectTransform()->rect(), {-500, -250, 1000, 500});
}

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectInItsParent) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect screen;
    };
    // With both anchors on one point, the lower-left corner is anchor plus anchoredPosition minus
    // pivot times size: 500 + 100 - 0.5 * 200 = 500 in the first row, 1000 - 10 - 50 = 940 in the
    // third. With spread anchors sizeDelta is added to the span between them, so -20 gives 1000 -
    // 20 = 980.
    const Case cases[] = {
        {"centred with an offset",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {200, 100},
         {500, 250, 200, 100}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         {10, 10, 980, 480}},
        {"top-right corner, pivot in the corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {50, 50},
         {940, 440, 50, 50}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 40}, {0, 5, 1000, 40}},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since all rows share the same checks.
        SCOPED_TRACE(c.what);
        RectTransform* rt = MakeRect(c.what, canvas->transform(), {}, {100, 100});
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(rt->worldRect(), c.screen);
        EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectTransformTest, ResizingAParentKeepsTheChildrensAnchoredPositions) {
    RectTransform* panel = MakeRect("Panel", canvas->transform(), {}, {400, 200});
    RectTransform* corner = MakeRect("Corner", panel, {}, {20, 20});
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetAnchoredPosition({-10, -10});
    RectTransform* filler = MakeRect("Filler", panel, {}, {0, 0});
    filler->SetAnchorMin({0, 0});
    filler->SetAnchorMax({1, 1});

    panel->SetSizeDelta({600, 300});

    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));
    // The panel now spans x 200 to 800 and y 100 to 400, so the corner's anchor sits at (800, 400)
    // and the offset of -10 gives (790, 390). The filler has a zero sizeDelta and so matches the
    // panel exactly.
    EXPECT_EQ(Vector2(corner->position().x, corner->position().y), Vector2(790, 390));
    ExpectRect(filler->worldRect(), {200, 100, 600, 300});
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* rt = MakeRect("Moved", canvas->transform(), {0, 0}, {10, 10});
    rt->SetLocalPosition({30, -20, 0});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(30, -20));
    // The anchor is the canvas centre (500, 250), so a world position of (100, 100) reads as
    // (-400, -150).
    rt->SetPosition({100, 100, 0});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-400, -150));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPosition) {
    RectTransform* left = MakeRect("Left", canvas->transform(), {-200, 0}, {100, 100});
    RectTransform* item = MakeRect("Item", canvas->transform(), {50, 0}, {10, 10});
    // Left's centre is at x 300 and the item's at x 550. Keeping the item in place therefore
    // changes its anchored x from 50 to 250.
    item->SetParent(left, true);
    EXPECT_EQ(Vector2(item->position().x, item->position().y), Vector2(550, 250));
    EXPECT_EQ(item->anchoredPosition(), Vector2(250, 0));
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeAndKeepTheOther) {
    RectTransform* rt = MakeRect("Edges", canvas->transform(), {}, {100, 100});
    // Offsets are measured from the anchor at (500, 250). The left edge moves from 450 to 400
    // while the right stays at 550, giving width 150; the bottom offset was already -50.
    rt->SetOffsetMin({-100, -50});
    ExpectRect(rt->worldRect(), {400, 200, 150, 100});
    rt->SetOffsetMax({100, 100});
    ExpectRect(rt->worldRect(), {400, 200, 200, 150});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_NEAR(rt->rect().width, 300, 1e-3f);
}

TEST_F(RectTransformTest, ScalerKeepsAReferenceLayoutAcrossScreenSizes) {
    auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {500, 250};
    RectTransform* box = MakeRect("Box", canvas->transform(), {50, 0}, {100, 100});

    // The scaler's fields are plain assignments, so a frame runs before the scale is read. Width
    // and height both ask for 2, and the box centre lands at 500 + 50 * 2 = 600, its left edge at
    // 500.
    world.Frame();
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f, 1e-5f);
    ExpectRect(canvas->rectTransform()->rect(), {-250, -125, 500, 250});
    ExpectRect(box->worldRect(), {500, 150, 200, 200});

    // A new screen size takes effect without another frame: at scale 1 the box centre is 250 + 50
    // = 300 and its left edge 250.
    world.System<engine::UiSystem>().SetScreenSize({500, 250});
    EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-5f);
    ExpectRect(box->worldRect(), {250, 75, 100, 100});
}

TEST_F(RectTransformTest, ScalerBlendsWidthAndHeightOnALogScale) {
    auto& scaler = *engine::GameObject::Create("Scaler")->AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1000, 1000};
    scaler.matchWidthOrHeight = 0.5f;
    // Width says 2, height says 0.5: half-way on the log scale is 1.
    EXPECT_NEAR(scaler.ScaleFor({2000, 500}), 1.0f, 1e-5f);
    scaler.matchWidthOrHeight = 1.0f;
    EXPECT_NEAR(scaler.ScaleFor({2000, 500}), 0.5f, 1e-5f);
    // A zero reference has no usable ratio, so the scale is 1 instead of a division by zero.
    scaler.referenceResolution = {0, 0};
    EXPECT_NEAR(scaler.ScaleFor({2000, 500}), 1.0f, 1e-5f);
}

TEST_F(RectTransformTest, AddingAnImageGivesAPlainObjectARectTransform) {
    engine::GameObject* plain = engine::GameObject::Create("Plain", canvas->transform());
    struct Earlier : engine::Behaviour {};
    auto* earlier = plain->AddComponent<Earlier>();
    // Adding the image swaps the object's transform for a RectTransform. The parent link and the
    // transform seen by components added earlier must both follow the swap.
    auto* image = plain->AddComponent<engine::Image>();
    ASSERT_NE(dynamic_cast<RectTransform*>(plain->transform()), nullptr);
    EXPECT_EQ(image->rectTransform(), plain->transform());
    EXPECT_EQ(plain->transform()->parent(), canvas->transform());
    EXPECT_EQ(earlier->transform(), plain->transform()) << "a component added before follows";
    EXPECT_EQ(plain->transform()->transform(), plain->transform());
}

}  // namespace
