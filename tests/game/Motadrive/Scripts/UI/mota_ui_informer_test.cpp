/*
 * Raises an informer message and sets a slider value, runs frames of the test world, and reads the
 * resulting text and visibility. Both tests build their small UI trees by hand.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include "Motadrive/Scripts/Event/MOTA_Events.h"
#include "Motadrive/Scripts/UI/MOTA_UISliderTextReader.h"
#include "Motadrive/Scripts/UI/MOTA_UI_Informer.h"

using namespace engine;

namespace {

using InformerTest = testing_support::WorldTest;

TEST_F(InformerTest, AMessageShowsForItsTimeThenGoes) {
    auto* informer = GameObject::Create("Informer")->AddComponent<MOTA_UI_Informer>();
    GameObject* group = GameObject::Create("Group");
    informer->cGroup = group->AddComponent<CanvasGroup>();
    informer->informerText = GameObject::Create("Text", group->transform())->AddComponent<Text>();
    // Starting hidden means the later check proves that the message itself turned the group on.
    group->SetActive(false);
    world.Frame();
    MOTA_Events::Event_OnMOTAUIInformer("Engine started");
    EXPECT_TRUE(group->activeSelf());
    EXPECT_EQ(informer->informerText->text(), "Engine started");
    // At 60 frames a second, 170 frames still show the message and 190, about 3.2 s, do not, so
    // the hide must fall between them.
    world.RunFrames(170);  // 2.8 s
    EXPECT_TRUE(group->activeSelf());
    world.RunFrames(20);
    EXPECT_FALSE(group->activeSelf());
    EXPECT_EQ(MOTA_UI_Informer::Instance(), informer);
}

TEST_F(InformerTest, SliderLabelFindsItsSliderAndTextAndShowsOneDecimal) {
    GameObject* sliderObject = GameObject::Create("Slider");
    auto* slider = sliderObject->AddComponent<Slider>();
    GameObject* labelObject = GameObject::Create("Label", sliderObject->transform());
    GameObject::Create("Text", labelObject->transform())->AddComponent<Text>();
    auto* reader = labelObject->AddComponent<MOTA_UISliderTextReader>();
    // 0.46 tells rounding from truncation: one decimal gives "0.5", while cutting would give
    // "0.4".
    slider->SetValue(0.46f);
    world.Frame();
    ASSERT_NE(reader->text.get(), nullptr);
    EXPECT_EQ(reader->text->text(), "0.5");
}

}  // namespace
