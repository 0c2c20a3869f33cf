/*
 * Checks that LocateScreenTarget turns an object's path or name into a screen point where a press
 * would reach it, or into nullopt. The fixture lays out one button and runs a frame; the tests
 * then disable, hide or cover it and ask again.
 */
#include <gtest/gtest.h>

#include <optional>

#include "UiTestScene.h"
#include "engine/ui/ScreenTargets.h"

namespace {

using engine::LocateScreenTarget;
using engine::Vector2;
using ui_test::UiTest;

class ScreenTargetsTest : public UiTest {
  protected:
    void SetUp() override {
        canvas = MakeCanvas("Menu")->transform();
        play = MakeButton("Play", canvas, {}, {200, 100});
        world.Frame();
    }
    engine::Transform* canvas = nullptr;
    engine::Button* play = nullptr;
};

TEST_F(ScreenTargetsTest, FindsAButtonByPathOrNameAtItsCentre) {
    EXPECT_EQ(LocateScreenTarget("Menu/Play"), std::optional<Vector2>(kCentre));
    EXPECT_EQ(LocateScreenTarget("Play"), std::optional<Vector2>(kCentre));
    EXPECT_EQ(LocateScreenTarget("Menu/Quit"), std::nullopt);
    EXPECT_EQ(LocateScreenTarget(""), std::nullopt);
}

TEST_F(ScreenTargetsTest, ATargetThatCannotBePressedIsNotThere) {
    play->SetInteractable(false);
    EXPECT_EQ(LocateScreenTarget("Play"), std::nullopt) << "switched off";
    play->SetInteractable(true);
    play->gameObject()->SetActive(false);
    EXPECT_EQ(LocateScreenTarget("Menu/Play"), std::nullopt) << "hidden";
    play->gameObject()->SetActive(true);
    // Created after the button under the same canvas, the cover is drawn on top of it and takes
    // the press.
    engine::Image* cover = MakeImage("Cover", canvas, {}, {400, 200});
    world.Frame();
    EXPECT_EQ(LocateScreenTarget("Play"), std::nullopt) << "covered";
    cover->gameObject()->SetActive(false);
    EXPECT_TRUE(LocateScreenTarget("Play"));
}

TEST_F(ScreenTargetsTest, APartlyCoveredTargetIsPressedWhereItShows) {
    // The cover spans x 375 to 525 over the button's full height, so the centre at 500 is blocked
    // and the point has to fall between 525 and 600.
    MakeImage("LeftCover", canvas, {-50, 0}, {150, 100});  // hides x up to 25 px right of centre
    world.Frame();
    const std::optional<Vector2> at = LocateScreenTarget("Play");
    ASSERT_TRUE(at);
    EXPECT_GT(at->x, kCentre.x + 25.0f);
    EXPECT_LT(at->x, kCentre.x + 100.0f);
}

}  // namespace
