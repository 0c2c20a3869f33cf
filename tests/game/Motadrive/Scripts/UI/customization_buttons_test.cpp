/*
 * Exercises the customization widgets by calling their click or upgrade handlers directly and
 * reading the outcome from the vehicle's managers. The widgets are not handed a vehicle: they
 * reach it through the scene manager's active player vehicle, so Player() has to run before a
 * press that should have an effect. The tab bar tests build a bar with one button per slot, step a
 * frame, and check which buttons can be pressed and which sub-panel stays open.
 */
#include <gtest/gtest.h>

#include "../CustomizationTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/UI/MOTA_UI_CustomizationButtons.h"
#include "Motadrive/Scripts/UI/MOTA_UI_Customizer.h"

using engine::Color;

namespace customization_test {
namespace {

class CustomizationButtonsTest : public CustomizationTest {
  protected:
    // Builds the vehicle and makes it the active one, which is how the widgets find it. The flags
    // in the argument name parts to leave out.
    TestVehicle Player(Without without = {}) {
        TestVehicle v = Build("TestBus", without);
        MOTA_SceneManager::Instance()->activePlayerVehicle = v.hub;
        return v;
    }
    // Each call makes a fresh object, so several widgets in one test do not share a game object.
    template <class T>
    T* Widget() {
        return engine::GameObject::Create("Button")->AddComponent<T>();
    }
};

TEST_F(CustomizationButtonsTest, ColourButtonsPaintTheirColour) {
    TestVehicle v = Player();
    auto* button = Widget<MOTA_UI_Color>();
    button->_pickedColor = MOTA_UI_Color::PickedColor::Pink;
    button->OnClick();
    EXPECT_EQ(v.BodyColor(), Color(1, 0, 0.5f, 1));
    // The expected alpha is 1.5, so ColorOf has to pass it on without clamping it to 1.
    EXPECT_EQ(MOTA_UI_Color::ColorOf(MOTA_UI_Color::PickedColor::Orange), Color(1, 0.5f, 0, 1.5f));
    // A number cast into the enum without a matching colour gives all four channels zero.
    EXPECT_EQ(MOTA_UI_Color::ColorOf(static_cast<MOTA_UI_Color::PickedColor>(12)),
              Color(0, 0, 0, 0));
}

TEST_F(CustomizationButtonsTest, ChoiceButtonsReachTheirManagers) {
    TestVehicle v = Player();
    auto* spoiler = Widget<MOTA_UI_Spoiler>();
    spoiler->index = 1;
    spoiler->OnClick();
    auto* siren = Widget<MOTA_UI_Siren>();
    siren->index = 0;
    siren->Upgrade();
    auto* wheel = Widget<MOTA_UI_Wheel>();
    wheel->wheelIndex = 0;
    wheel->OnClick();
    auto* neon = Widget<MOTA_UI_Neon>();
    // This widget carries a material instead of an index. The manager ends at index 1 because the
    // material is the second in its list.
    neon->material = materials.neons[1];
    neon->Upgrade();
    EXPECT_EQ(v.spoilers->spoilerIndex, 1);
    EXPECT_EQ(v.sirens->sirenIndex, 0);
    EXPECT_EQ(v.wheels->wheelIndex, 0);
    EXPECT_EQ(v.neons->index, 1);

    // A button whose index lies past the list changes nothing.
    spoiler->index = 5;
    // Only two spoilers are authored, so 5 must be refused and the index stays at the 1 chosen
    // earlier.
    spoiler->OnClick();
    EXPECT_EQ(v.spoilers->spoilerIndex, 1);
    EXPECT_TRUE(log.Contains("There is no spoiler numbered 5; 2 are authored. Nothing is fitted."));
}

TEST_F(CustomizationButtonsTest, OnePlaceSelectorRetargetsEveryDecalButton) {
    TestVehicle v = Player();
    auto* red = Widget<MOTA_UI_Decal>();
    red->material = materials.decals[0];
    auto* hidden = Widget<MOTA_UI_Decal>();
    // Switched off before the place is chosen, so the test shows that the selector also reaches
    // inactive decal buttons.
    hidden->gameObject()->SetActive(false);
    auto* place = Widget<MOTA_UI_DecalSetLocation>();
    place->SetLocation(2);
    place->Upgrade();
    EXPECT_EQ(hidden->location, 2);
    // The red button never had a location set by the test. That its decal lands on the left slot
    // shows the selector gave it location 2 as well.
    red->Upgrade();
    EXPECT_EQ(v.decals->index_decalLeft, 0);
    EXPECT_TRUE(v.decals->decalLeft->gameObject()->activeSelf());
}

TEST_F(CustomizationButtonsTest, UpgradeButtonsShowTheLevelAndStopAtTheTop) {
    Player();
    auto* button = Widget<MOTA_UI_Upgrade>();
    button->upgradeClass = MOTA_UI_Upgrade::UpgradeClass::Brake;
    button->levelText = engine::GameObject::Create("Level")->AddComponent<engine::Text>();
    // At one level per press, six presses would pass 5, so the last one must leave the level and
    // its label alone.
    for (int press = 0; press < 6; ++press) button->OnClick();
    EXPECT_EQ(button->levelText->text(), "5");
}

TEST_F(CustomizationButtonsTest, DeleteWithoutACustomizerDoesNothing) {
    // The flag leaves the customizer out, so the widgets find a player vehicle but nothing that
    // keeps a loadout.
    Player({.customizer = true});
    Widget<MOTA_UI_DeleteCustomization>()->OnClick();
    Widget<MOTA_UI_Color>()->OnClick();
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(CustomizationButtonsTest, DeleteForgetsThePlayersLoadout) {
    TestVehicle v = Player();
    // Fits a siren first, so that the delete has a choice to undo: the index must go from 1 back
    // to -1, which means none.
    v.sirens->Upgrade(1);
    Widget<MOTA_UI_DeleteCustomization>()->OnClick();
    EXPECT_FALSE(engine::Preferences::HasKey("TestBus"));
    EXPECT_EQ(v.sirens->sirenIndex, -1);
}

class TabBarTest : public CustomizationButtonsTest {
  protected:
    MOTA_UI_Customizer* TabBar() {
        auto* bar = engine::GameObject::Create("Tabs")->AddComponent<MOTA_UI_Customizer>();
        for (auto* button : Buttons(*bar))
            *button = engine::GameObject::Create("Tab")->AddComponent<engine::Button>();
        return bar;
    }
    // Returns the addresses of the slots, not the buttons. TabBar() can therefore fill the slots
    // through them, and a test can tell one slot from another by comparing addresses.
    static std::vector<engine::Ref<engine::Button>*> Buttons(MOTA_UI_Customizer& bar) {
        return {&bar.paintsButton,   &bar.wheelsButton,   &bar.customizationButton,
                &bar.upgradesButton, &bar.spoilersButton, &bar.sirensButton,
                &bar.decalsButton,   &bar.neonsButton};
    }
};

TEST_F(TabBarTest, WithoutAPlayerVehicleNoTabCanBePressed) {
    MOTA_UI_Customizer* bar = TabBar();
    // The bar works out which tabs can be pressed while the frame runs, so the buttons are read
    // only afterwards.
    world.Frame();
    for (auto* button : Buttons(*bar)) EXPECT_FALSE((*button)->interactable());
}

TEST_F(TabBarTest, ATabWorksOnlyWhileItsManagerIsThere) {
    TestVehicle v = Player();
    // The manager is gone before the bar exists, so the neon tab alone must be blocked while the
    // other seven stay usable.
    engine::Object::DestroyImmediate(v.neons->gameObject());
    MOTA_UI_Customizer* bar = TabBar();
    world.Frame();
    for (auto* button : Buttons(*bar))
        EXPECT_EQ((*button)->interactable(), button != &bar->neonsButton);
}

TEST_F(TabBarTest, OpeningASubPanelClosesTheOthers) {
    MOTA_UI_Customizer* bar = TabBar();
    bar->paints = engine::GameObject::Create("Paints");
    bar->wheels = engine::GameObject::Create("Wheels");
    // Both panels are active when created, so opening the wheels has to switch the paints off
    // actively.
    bar->OpenCustomizationPanel(bar->wheels.get());
    EXPECT_FALSE(bar->paints->activeSelf());
    EXPECT_TRUE(bar->wheels->activeSelf());
    // Null matches no panel, so the one that was open closes and none takes its place.
    bar->OpenCustomizationPanel(nullptr);
    EXPECT_FALSE(bar->wheels->activeSelf());
}

}  // namespace
}  // namespace customization_test
