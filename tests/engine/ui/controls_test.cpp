/*
 * Drives sliders, toggles, dropdowns, scroll views and scrollbars, both through their setters and
 * through simulated pointer input, and checks value, visuals and notifications together. Each
 * fixture builds its widgets on one canvas and adds listeners that append to vectors, so a test
 * can compare exactly which notifications came and in what order. The tests clear those vectors
 * between phases where earlier entries would blur the result. Positions are screen pixels with y
 * pointing up, and the canvas centre is at (500, 250).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using engine::RectTransform;
using engine::Slider;
using engine::Vector2;

namespace {

class ControlsTest : public ui_test::UiTest {
  protected:
    // Initialized before the bodies of the derived fixtures' constructors run, so they can build
    // on it directly.
    engine::Canvas* canvas = MakeCanvas("Canvas");

    /// A 200 px slider across the screen's centre (x 400 … 600) with a fill and a handle.
    Slider* MakeSlider() {
        engine::Image* background = MakeImage("Slider", canvas->transform(), {}, {200, 20});
        auto* slider = background->gameObject()->AddComponent<Slider>();
        RectTransform* fillArea = MakeRect("Fill Area", background->transform(), {}, {0, 0});
        // Anchors at the parent's corners with a size of 0 make the area cover the whole slider,
        // so fill and handle positions can be read as fractions of its 200 px.
        fillArea->SetAnchorMin({0, 0});
        fillArea->SetAnchorMax({1, 1});
        slider->fillRect = MakeRect("Fill", fillArea, {}, {0, 0});
        RectTransform* handleArea = MakeRect("Handle Area", background->transform(), {}, {0, 0});
        handleArea->SetAnchorMin({0, 0});
        handleArea->SetAnchorMax({1, 1});
        slider->handleRect = MakeImage("Handle", handleArea, {}, {20, 0})->rectTransform();
        // Added last, so nothing that happens while the slider is put together ends up in seen.
        slider->onValueChanged.AddListener([this](float v) { seen.push_back(v); });
        return slider;
    }
    std::vector<float> seen;
};

TEST_F(ControlsTest, SliderNotifiesOnlyRealChangesAndAtOnce) {
    Slider* slider = MakeSlider();
    slider->SetMaxValue(10);
    EXPECT_TRUE(seen.empty());  // 0 stays inside 0 … 10

    struct Step {
        const char* what;
        float set;
        float value;
        bool notified;
    };
    // The steps depend on their order, since each starts from the value the previous one left. For
    // example 25 is clamped to 10 and notifies; 30 is then clamped to 10 as well, which is no
    // change, so nothing is raised.
    const Step steps[] = {
        {"a new value", 4, 4, true},         {"the same value", 4, 4, false},
        {"above the maximum", 25, 10, true}, {"above the maximum again", 30, 10, false},
        {"below the minimum", -3, 0, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        seen.clear();
        slider->SetValue(s.set);
        EXPECT_EQ(slider->value(), s.value);
        // Raised inside SetValue, not on a later frame.
        EXPECT_EQ(seen, s.notified ? std::vector<float>{s.value} : std::vector<float>{});
    }

    seen.clear();
    slider->SetValueWithoutNotify(7);
    EXPECT_EQ(slider->value(), 7);
    EXPECT_TRUE(seen.empty());

    slider->SetMaxValue(5);  // moves the value: that is a change too
    EXPECT_EQ(seen, std::vector<float>{5});
    // 5 is already whole, so switching the mode raises nothing; 2.6 is then rounded to 3. That
    // leaves 5 and 3 as the notifications since the clear.
    slider->SetWholeNumbers(true);
    slider->SetValue(2.6f);
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(seen, (std::vector<float>{5, 3}));
}

TEST_F(ControlsTest, SliderIgnoresAValueThatIsNotANumber) {
    Slider* slider = MakeSlider();
    slider->SetValue(0.5f);
    seen.clear();
    // NaN compares unequal even to itself, so a plain "did it change" test would accept it. The
    // slider has to reject it explicitly, keep 0.5 and log one error.
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(slider->value(), 0.5f);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(ControlsTest, SliderThatIsNotInteractableIgnoresThePointer) {
    Slider* slider = MakeSlider();
    slider->SetInteractable(false);
    // Two presses in a row mean a press and then a move with the button held. On an interactable
    // slider they would give 0.25 and 0.75, so both the jump and the drag are shown to be ignored.
    pointer.Press({450, 250});
    pointer.Press({550, 250});
    pointer.Release();
    EXPECT_EQ(slider->value(), 0.0f);
    EXPECT_TRUE(seen.empty());
    slider->SetInteractable(true);
    pointer.Click({450, 250});
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
}

TEST_F(ControlsTest, SliderFollowsThePointerAndShowsItsValue) {
    Slider* slider = MakeSlider();
    pointer.Press({450, 250});
    // The track starts at x 400 and is 200 px wide, so 450 gives 50 / 200 = 0.25, and 453 below
    // gives 53 / 200 = 0.265.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), slider->gameObject());
    // No drag threshold: the first 3 px already move it.
    pointer.Press({453, 250});
    EXPECT_NEAR(slider->value(), 0.265f, 1e-4f);
    // 100 px beyond the right end: the held pointer keeps control of the slider outside its rect,
    // and the value is clamped to 1.
    pointer.Press({700, 250});
    pointer.Release();
    EXPECT_EQ(slider->value(), 1.0f);
    // 0.25, 0.265 and 1; the release adds no notification of its own.
    ASSERT_EQ(seen.size(), 3u);

    slider->SetValue(0.5f);
    // Half of the 200 px track is filled, and the handle sits at 400 + 100 = 500.
    EXPECT_NEAR(slider->fillRect->worldRect().width, 100, 1e-3f);
    EXPECT_NEAR(slider->handleRect->worldRect().center().x, 500, 1e-3f);

    // Values now grow from the right end at x 600, so a click at 450 is 150 px along: 150 / 200 =
    // 0.75.
    slider->SetDirection(Slider::Direction::RightToLeft);
    pointer.Click({450, 250});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
}

TEST_F(ControlsTest, FilledImageFillAmountStaysWithinZeroAndOne) {
    engine::Image* gauge = MakeImage("Gauge", canvas->transform(), {}, {100, 10});
    gauge->type = engine::Image::Type::Filled;
    // NaN is the special row: std::clamp would hand it back unchanged, because comparisons with it
    // are false, so it needs its own path to 0. Infinity is covered by ordinary clamping.
    const std::pair<float, float> cases[] = {
        {0.3f, 0.3f},
        {1.5f, 1.0f},
        {-0.2f, 0.0f},
        {1.0f, 1.0f},
        {std::numeric_limits<float>::infinity(), 1.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (auto [set, expected] : cases) {
        gauge->SetFillAmount(set);
        EXPECT_EQ(gauge->fillAmount(), expected) << "set " << set;
    }
}

TEST_F(ControlsTest, SliderWithAFilledImageDrivesItsFillAmount) {
    Slider* slider = MakeSlider();
    // The Image is added after fillRect was assigned, so the slider must notice it by the time
    // SetValue updates the visuals. For a Filled image the value goes into the fill amount.
    auto* fill = slider->fillRect->gameObject()->AddComponent<engine::Image>();
    fill->type = engine::Image::Type::Filled;
    slider->SetValue(0.4f);
    EXPECT_NEAR(fill->fillAmount(), 0.4f, 1e-6f);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndNotifiesChangesOnly) {
    engine::Image* box = MakeImage("Toggle", canvas->transform(), {}, {40, 40});
    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    toggle->graphic = MakeImage("Checkmark", box->transform(), {}, {30, 30});
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    // The toggle starts on, so the first click turns it off. The checkmark lies over the box at
    // this point, yet the click still reaches the toggle on its parent.
    pointer.Click(kCentre);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(toggle->graphic->tint().a, 0.0f);
    // Already off, so no notification. The silent switch to on that follows makes the last
    // SetIsOn(false) a real change, which is why changes holds false twice: once from the click
    // and once from that call.
    toggle->SetIsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->isOn());
    toggle->SetIsOn(false);
    EXPECT_EQ(changes, (std::vector<bool>{false, false}));
}

class DropdownTest : public ControlsTest {
  protected:
    // The caption is connected before the options are added, and the first option shows up in it
    // without a SetValue call. The listener comes last, so picks starts empty.
    DropdownTest() {
        engine::Image* box = MakeImage("Dropdown", canvas->transform(), {0, 100}, {200, 40});
        dropdown = box->gameObject()->AddComponent<engine::Dropdown>();
        caption = MakeRect("Label", box->transform(), {}, {180, 40})
                      ->gameObject()
                      ->AddComponent<engine::TextPro>();
        dropdown->captionText = caption;
        dropdown->AddOptions({"Low", "Medium", "High"});
        dropdown->onValueChanged.AddListener([this](int i) { picks.push_back(i); });
    }
    engine::Dropdown* dropdown = nullptr;
    engine::TextPro* caption = nullptr;
    std::vector<int> picks;
};

TEST_F(DropdownTest, SetWithoutNotifyShowsTheValueSilently) {
    EXPECT_EQ(caption->text(), "Low");
    dropdown->SetValueWithoutNotify(2);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "High");
    EXPECT_TRUE(picks.empty());

    // The silent call above already stored 2, so setting 2 again is no change and must stay quiet.
    dropdown->SetValue(2);
    EXPECT_TRUE(picks.empty());
    dropdown->SetValue(1);
    // 7 becomes index 2, "High". That differs from the 1 set just before, so it notifies with the
    // clamped index and not with 7.
    dropdown->SetValue(7);  // clamped to the last option
    EXPECT_EQ(picks, (std::vector<int>{1, 2}));
    EXPECT_EQ(caption->text(), "High");
}

TEST_F(DropdownTest, WithoutOptionsTheValueStaysZero) {
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "");
    // With no options there is no last index to clamp to; the value stays 0 and no change is
    // raised.
    dropdown->SetValue(3);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_TRUE(picks.empty());
}

TEST_F(DropdownTest, PickingAnEntryOfTheOpenListSetsTheValue) {
    // Kept as a point because the same spot opens the list twice in this test.
    const Vector2 box = testing_support::UiTestDriver::CentreOf(dropdown->rectTransform());
    pointer.Click(box);
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_EQ(dropdown->items().size(), 3u);
    // transform() returns the base Transform type, while the driver needs a RectTransform to find
    // the centre to click. Index 1 is "Medium", in the order the options were added.
    auto* medium = dynamic_cast<RectTransform*>(dropdown->items()[1]->transform());
    pointer.Click(medium);
    EXPECT_EQ(picks, std::vector<int>{1});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(caption->text(), "Medium");

    // A click beside the open list closes it and changes nothing.
    pointer.Click(box);
    ASSERT_TRUE(dropdown->IsExpanded());
    pointer.Click({50, 50});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(picks, std::vector<int>{1});
}

class ScrollTest : public ControlsTest {
  protected:
    /// A 200 × 200 viewport (x 400 … 600, y 150 … 350) over 200 × 1000 content whose top
    /// starts at the viewport's top, and a vertical scrollbar.
    ScrollTest() {
        engine::Image* view = MakeImage("Scroll View", canvas->transform(), {}, {200, 200});
        view->gameObject()->AddComponent<engine::Mask>();
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        RectTransform* content = MakeRect("Content", view->transform(), {}, {200, 1000});
        // Both anchors sit on the viewport's top edge and the pivot is at the content's top, so an
        // anchored y of 0 means scrolled to the top and a positive y moves the content up.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        // Set again after the anchors changed: the width now stretches with the viewport, so x is
        // the difference from its width (0), while y is still the full height.
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;

        engine::Image* track = MakeImage("Scrollbar", canvas->transform(), {150, 0}, {20, 200});
        bar = track->gameObject()->AddComponent<engine::Scrollbar>();
        // Makes bar value 1 the upper end, in line with a vertical position of 1 at the top.
        bar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
        RectTransform* area = MakeRect("Sliding Area", track->transform(), {}, {0, 0});
        area->SetAnchorMin({0, 0});
        area->SetAnchorMax({1, 1});
        bar->handleRect = MakeImage("Handle", area, {}, {0, 0})->rectTransform();
        // Linking comes before the listeners, so changes it causes are not recorded.
        scroll->SetVerticalScrollbar(bar);
        scroll->onValueChanged.AddListener([this](Vector2 p) { positions.push_back(p.y); });
        bar->onValueChanged.AddListener([this](float v) { barValues.push_back(v); });
    }
    engine::ScrollRect* scroll = nullptr;
    engine::Scrollbar* bar = nullptr;
    std::vector<float> positions;
    std::vector<float> barValues;
};

TEST_F(ScrollTest, NormalizedPositionIsClampedAndMovesTheContent) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f);  // top
    // The handle shows the visible share of the content: 200 / 1000 = 0.2.
    EXPECT_NEAR(bar->size(), 0.2f, 1e-5f);
    EXPECT_NEAR(bar->value(), 1.0f, 1e-5f);

    scroll->SetVerticalNormalizedPosition(0.5f);
    // The content can travel 1000 - 200 = 800 px, and position 1 is the top. So 0.5 gives y = (1 -
    // 0.5) * 800 = 400, and the clamped 0 below gives 800.
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 400, 1e-3f);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5f);
    scroll->SetVerticalNormalizedPosition(-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-5f);
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 800, 1e-3f);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_NEAR(positions.back(), 0.0f, 1e-5f);
    // The horizontal axis fits: it reads 0 and does not move.
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollTest, ScrollbarAndDragsMoveTheContent) {
    bar->SetValue(0.25f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5f);
    // (1 - 0.25) * 800 = 600: the bar's value was passed on to the scroll view.
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 600, 1e-3f);

    // Dragging the content up scrolls toward the bottom. The drag begins after the first
    // 20 px step, so 80 of the 100 px move it: the position falls by 80 / 800.
    positions.clear();
    barValues.clear();
    pointer.Drag({500, 200}, {500, 300}, 5);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.15f, 1e-4f);
    EXPECT_FALSE(positions.empty());
    ASSERT_FALSE(barValues.empty());
    EXPECT_NEAR(barValues.back(), 0.15f, 1e-4f);

    // Dragged far past the end it stops at the bottom edge.
    pointer.Drag({500, 200}, {500, 1200}, 5);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-5f);
}

TEST_F(ScrollTest, ContentMovedElsewhereIsReportedAtLateUpdate) {
    // Lets the first frame settle the starting position, so the report checked below comes from
    // the direct move alone.
    world.Frame();
    positions.clear();
    // Moves the rect without going through the ScrollRect, which therefore learns of it only when
    // the next frame runs: 1 - 400 / 800 = 0.5.
    scroll->content->SetAnchoredPosition({0, 400});
    EXPECT_TRUE(positions.empty());
    world.Frame();
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_NEAR(positions[0], 0.5f, 1e-5f);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5f);
}

TEST_F(ScrollTest, ScrollbarRefusesANumberThatIsNotOneAndThePointerWhileNotInteractable) {
    bar->SetValue(0.25f);
    barValues.clear();
    bar->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(bar->value(), 0.25f);
    EXPECT_TRUE(log.Contains("Scrollbar Scrollbar: a value that is not a number was ignored"));

    bar->SetInteractable(false);
    pointer.Click({650, 340});  // near the top of the track, off the handle
    EXPECT_EQ(bar->value(), 0.25f);
    EXPECT_TRUE(barValues.empty());
    bar->SetInteractable(true);
    pointer.Click({650, 340});
    // The handle is 0.2 * 200 = 40 px long, and y 340 is 10 px below the track's top at 350. That
    // is closer than half a handle, so the bar goes to its end value.
    EXPECT_EQ(bar->value(), 1.0f);
}

TEST_F(ScrollTest, ScrollbarValueSnapsToSteps) {
    // Five steps give the values 0, 0.25, 0.5, 0.75 and 1, so 0.3 snaps to 0.25. The 7 below is
    // out of range and ends on the last step.
    bar->SetNumberOfSteps(5);
    bar->SetValue(0.3f);
    EXPECT_NEAR(bar->value(), 0.25f, 1e-6f);
    bar->SetValue(7);
    EXPECT_EQ(bar->value(), 1.0f);
}

}  // namespace
