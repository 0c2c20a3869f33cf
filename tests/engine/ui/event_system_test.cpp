/*
 * Sends simulated mouse and finger input through the EventSystem and checks which object gets each
 * event, in what order, and what is selected afterwards. Most cases count button clicks by object
 * name; the finer ones attach a Recorder to EventTrigger components and compare the whole event
 * sequence. Later cases have handlers destroy objects, or the event system itself, in the middle
 * of an event. Repeated Press calls without a Release stand for moving with the button held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

using engine::Button;
using engine::EventSystem;
using engine::EventTriggerType;
using engine::GameObject;
using engine::PointerEventData;
using engine::Vector2;

namespace {

class EventSystemTest : public ui_test::UiTest {
  protected:
    /// Counts the clicks of a button by its object name.
    void Count(Button* button) {
        // The name is copied into the listener, so a recorded click does not depend on the button
        // still existing. The fixture is captured by pointer and owns the list.
        button->onClick.AddListener(
            [this, name = button->gameObject()->name] { clicks.push_back(name); });
    }
    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, ClickReachesOnlyTheTopMostTargetAcrossCanvases) {
    // Created first but sorted higher: sorting order, not creation, decides.
    engine::Canvas* front = MakeCanvas("Front", 10);
    engine::Canvas* back = MakeCanvas("Back", 5);
    Count(MakeButton("Front button", front->transform()));
    Count(MakeButton("Back button", back->transform()));

    pointer.Click(kCentre);
    EXPECT_EQ(clicks, std::vector<std::string>{"Front button"});

    // Front now has order 0 against Back's 5, so the same click lands on the other button. The
    // list is not cleared, which is why the first entry is still expected.
    front->SetSortingOrder(0);
    pointer.Click(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front button", "Back button"}));
}

TEST_F(EventSystemTest, LaterSiblingsAndChildrenAreInFront) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    Count(MakeButton("First", canvas->transform()));
    Button* second = MakeButton("Second", canvas->transform());
    Count(second);
    pointer.Click(kCentre);
    EXPECT_EQ(clicks, std::vector<std::string>{"Second"});

    // The first sibling is drawn first and lies behind the others, so the button called "First" is
    // now on top.
    second->transform()->SetAsFirstSibling();
    pointer.Click(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Second", "First"}));
}

TEST_F(EventSystemTest, ClickSelectsTheButtonBeforeOnClickRuns) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Play", canvas->transform());
    GameObject* selectedDuringClick = nullptr;
    button->onClick.AddListener(
        [&] { selectedDuringClick = EventSystem::current()->currentSelectedGameObject(); });

    pointer.Press(kCentre);
    // Selection happens on the press already, which is how the click handler can see the button as
    // selected at release.
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), button->gameObject());
    pointer.Release();
    EXPECT_EQ(selectedDuringClick, button->gameObject());

    // A press on empty screen drops the selection.
    pointer.Click({5, 5});
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, WhatCoversAButtonDecidesWhetherTheClickGetsThrough) {
    struct Case {
        const char* cover;
        bool clicked;
    };
    const Case cases[] = {
        {"raycast target", false},
        {"not a raycast target", true},
        {"group that blocks no raycasts", true},
        {"group that blocks no raycasts, over a child that ignores it", false},
        {"disabled canvas", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cover);
        // The loop reuses one world, so every round builds its own canvas and tears it down again
        // at the end.
        world.RunFrames(1);
        clicks.clear();
        engine::Canvas* canvas = MakeCanvas("Canvas");
        Count(MakeButton("Button", canvas->transform()));
        const std::string cover = c.cover;
        if (cover == "disabled canvas") {
            // Order 1 puts the overlay above the button's canvas at 0, so while enabled it would
            // take the click. Disabling the canvas is what lets the click through.
            engine::Canvas* overlay = MakeCanvas("Overlay", 1);
            MakeImage("Cover", overlay->transform(), {}, {600, 400});
            overlay->SetEnabled(false);
        } else {
            engine::Image* image = MakeImage("Cover", canvas->transform(), {}, {600, 400});
            if (cover == "not a raycast target") image->SetRaycastTarget(false);
            // Matches both group cases; the one that mentions a child gets an extra inner image.
            if (cover.starts_with("group")) {
                image->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
                if (cover.find("child") != std::string::npos) {
                    engine::Image* inner = MakeImage("Inner", image->transform(), {}, {50, 50});
                    auto* own = inner->gameObject()->AddComponent<engine::CanvasGroup>();
                    // The inner image opts out of its parent's group, so blocksRaycasts = false no
                    // longer applies to it. It covers the screen centre, where the click lands,
                    // and blocks the button again.
                    own->ignoreParentGroups = true;
                }
            }
        }
        pointer.Click(kCentre);
        EXPECT_EQ(clicks.size(), c.clicked ? 1u : 0u);
        // A canvas left over from this round would cover the next one's button or give it a second
        // one to hit. The overlay exists in one case only, hence the null check. Destruction is
        // immediate so that nothing is left when the next round starts.
        for (GameObject* root : {canvas->gameObject(), GameObject::Find("Overlay")})
            if (root) engine::Object::DestroyImmediate(root);
    }
}

TEST_F(EventSystemTest, NonInteractableGroupStopsClickAndSelection) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Button", canvas->transform());
    Count(button);
    auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    // The group sits on the canvas, so it reaches the button through the hierarchy. The button's
    // own flag is untouched here, and IsInteractable() has to combine the two.
    group->interactable = false;
    EXPECT_FALSE(button->IsInteractable());
    pointer.Click(kCentre);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);

    group->interactable = true;
    // The reverse: the group allows input and the button itself refuses it.
    button->SetInteractable(false);
    pointer.Click(kCentre);
    EXPECT_TRUE(clicks.empty());

    button->SetInteractable(true);
    pointer.Click(kCentre);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(EventSystemTest, ClickOnALabelReachesTheButtonAboveIt) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Button", canvas->transform());
    Count(button);
    // The label is a child and so lies in front of the button, right where the click lands. It
    // handles no clicks itself, so both the click and the selection must go to the button above it
    // in the hierarchy.
    MakeRect("Label", button->transform(), {}, {100, 40})
        ->gameObject()
        ->AddComponent<engine::Text>()
        ->SetText("Play");
    pointer.Click(kCentre);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), button->gameObject());
}

TEST_F(EventSystemTest, ReleaseOverAnotherObjectIsNoClick) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    Count(MakeButton("Left", canvas->transform(), {-300, 0}));
    Count(MakeButton("Right", canvas->transform(), {300, 0}));
    // x 200 is the centre of Left (500 - 300) and x 800 the centre of Right, so press and release
    // fall on different buttons and neither is clicked.
    pointer.Press({200, 250});
    pointer.MoveTo({800, 250});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, MaskClipsWhatPointersCanHit) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    engine::RectTransform* viewport = MakeRect("Viewport", canvas->transform(), {}, {200, 200});
    viewport->gameObject()->AddComponent<engine::Mask>();
    // Half of it sticks out to the right of the mask (x 500 … 700 of 400 … 600).
    Count(MakeButton("Item", viewport, {100, 0}, {200, 100}));
    // On the button's rect but 50 px outside the mask, so it must miss; 550 below lies inside
    // both.
    pointer.Click({650, 250});
    EXPECT_TRUE(clicks.empty());
    pointer.Click({550, 250});
    EXPECT_EQ(clicks.size(), 1u);
}

/// Records the events an EventTrigger hands on, with the pointer data of each.
struct Recorder {
    struct Record {
        std::string what;
        Vector2 position, delta;
        int pointerId;
    };
    std::vector<Record> records;

    // The trigger's listener keeps a pointer to this Recorder, so the Recorder must stay in place
    // for as long as the trigger can fire. The static_cast is valid only for events that carry
    // pointer data; Select and Deselect must not be passed here.
    void Listen(engine::EventTrigger* trigger, EventTriggerType type, std::string what) {
        // The label is captured by value, since the parameter is gone by the time an event
        // arrives.
        trigger->Add(type).AddListener([this, what](engine::BaseEventData& data) {
            auto& e = static_cast<PointerEventData&>(data);
            records.push_back({what, e.position, e.delta, e.pointerId});
        });
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Record& r : records) names.push_back(r.what);
        return names;
    }
};

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndCarriesFrameDeltas) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    auto* area = MakeImage("Drag area", canvas->transform(), {}, {800, 400})
                     ->gameObject()
                     ->AddComponent<engine::EventTrigger>();
    Recorder rec;
    for (auto [type, what] : {std::pair{EventTriggerType::PointerDown, "down"},
                              {EventTriggerType::BeginDrag, "begin"},
                              {EventTriggerType::Drag, "drag"},
                              {EventTriggerType::EndDrag, "end"},
                              {EventTriggerType::PointerUp, "up"},
                              {EventTriggerType::PointerClick, "click"}})
        rec.Listen(area, type, what);

    // 4 px, then 8 px more (12 from the press: past the 10 px threshold), then 20 more.
    pointer.Press({300, 250});
    pointer.Press({304, 250});
    pointer.Press({312, 250});
    pointer.Press({332, 240});
    pointer.Release();

    // The area took the press and the drag, so the release still clicks it.
    EXPECT_EQ(rec.Names(),
              (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "click", "end"}));
    ASSERT_EQ(rec.records.size(), 7u);
    // The delta is the movement since the previous frame, 312 - 304 = 8, not the 12 px since the
    // press. The 4 px made before the drag began are not delivered.
    EXPECT_EQ(rec.records[2].delta, Vector2(8, 0));
    EXPECT_EQ(rec.records[2].position, Vector2(312, 250));
    EXPECT_EQ(rec.records[3].delta, Vector2(20, -10));
    // -1 is the id the fixture's default pointer, the mouse, reports; fingers report the id given
    // to their driver.
    EXPECT_EQ(rec.records[3].pointerId, -1);
}

TEST_F(EventSystemTest, DraggingOffAButtonCancelsItsClick) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    auto* list = MakeImage("List", canvas->transform(), {}, {800, 400})
                     ->gameObject()
                     ->AddComponent<engine::EventTrigger>();
    Recorder rec;
    // The item has no drag handler, so the drag goes up to the list that contains it. Press and
    // drag then belong to different objects, and the item has to let go of its press and lose the
    // click. Where one object takes both, the click survives.
    rec.Listen(list, EventTriggerType::Drag, "list drag");
    Button* item = MakeButton("Item", list->transform());
    Count(item);

    pointer.Drag(kCentre, kCentre + Vector2(0, 40));
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(item->IsPressed());
    EXPECT_EQ(rec.records.size(), 4u);
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHierarchy) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    engine::Image* panel = MakeImage("Panel", canvas->transform(), {}, {800, 400});
    engine::Image* child = MakeImage("Child", panel->transform(), {200, 0}, {100, 100});
    Recorder rec;
    for (engine::Image* image : {panel, child}) {
        auto* trigger = image->gameObject()->AddComponent<engine::EventTrigger>();
        rec.Listen(trigger, EventTriggerType::PointerEnter, image->gameObject()->name + " enter");
        rec.Listen(trigger, EventTriggerType::PointerExit, image->gameObject()->name + " exit");
    }

    // The panel covers x 100 to 900 and the child x 650 to 750. Moving onto the child does not
    // leave the panel, since the child is part of it, so there is no "Panel exit" at that point
    // and no second "Panel enter" on the way back.
    pointer.MoveTo({300, 250});  // panel
    pointer.MoveTo({700, 250});  // child, inside panel
    pointer.MoveTo({300, 250});  // back to panel
    pointer.MoveTo({980, 480});  // off everything
    EXPECT_EQ(rec.Names(),
              (std::vector<std::string>{"Panel enter", "Child enter", "Child exit", "Panel exit"}));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, FingerLeavesWhatItTouchedWhenLifted) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Button", canvas->transform());
    Count(button);
    // A second driver with pointer id 3; queries about this finger have to pass the same id.
    testing_support::UiTestDriver finger(world, 3);
    finger.Press(kCentre);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(3));
    finger.Release();
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(3));
    // A lifted finger hovers over nothing, so the button must not stay highlighted. It is still
    // selected from the press, and that is the state left over.
    EXPECT_EQ(button->currentSelectionState(), engine::Selectable::SelectionState::Selected);
}

TEST_F(EventSystemTest, MouseLeavingTheWindowEndsTheHighlight) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Button", canvas->transform());
    pointer.MoveTo(kCentre);
    EXPECT_TRUE(button->IsHighlighted());
    // The highlight is visible as a tint other than white, so the return to white below shows that
    // it was really undone.
    EXPECT_NE(button->image()->tint(), engine::Color::white());
    pointer.Leave();
    EXPECT_FALSE(button->IsHighlighted());
    EXPECT_EQ(button->image()->tint(), engine::Color::white());
}

TEST_F(EventSystemTest, PointerLostWhileHeldLetsGoWithoutAClick) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Button", canvas->transform());
    Count(button);
    pointer.Press(kCentre);
    EXPECT_TRUE(button->IsPressed());
    // A new source no longer reports the held mouse.
    testing_support::UiTestDriver finger(world, 0);
    // An empty spot, so the new pointer touches nothing and the button's release can be put down
    // to the lost mouse.
    finger.MoveTo({5, 5});
    EXPECT_FALSE(button->IsPressed());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, HandlersMayDestroyWhatTheyHandle) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Button", canvas->transform());
    button->onClick.AddListener(
        [button] { engine::Object::DestroyImmediate(button->gameObject()); });
    auto* trigger = MakeImage("Trigger", canvas->transform(), {300, 0}, {100, 100})
                        ->gameObject()
                        ->AddComponent<engine::EventTrigger>();
    // The trigger is destroyed on the press, before the drag has begun. The remaining moves and
    // the release then have to cope with a target that is gone.
    trigger->Add(EventTriggerType::PointerDown).AddListener([trigger](engine::BaseEventData&) {
        engine::Object::DestroyImmediate(trigger->gameObject());
    });

    pointer.Click(kCentre);
    pointer.Drag({800, 250}, {850, 250});
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    EXPECT_EQ(GameObject::Find("Trigger"), nullptr);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(EventSystemTest, HandlersMayDestroyTheEventSystem) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Button", canvas->transform());
    // Looks up the current event system at the time of the call, so the same lambda can destroy
    // each later one in turn.
    auto destroyEventSystem = [] {
        engine::Object::DestroyImmediate(EventSystem::current()->gameObject());
    };
    button->onClick.AddListener(destroyEventSystem);
    auto* trigger = MakeImage("Trigger", canvas->transform(), {300, 0}, {100, 100})
                        ->gameObject()
                        ->AddComponent<engine::EventTrigger>();
    trigger->Add(EventTriggerType::PointerDown).AddListener([&](engine::BaseEventData&) {
        destroyEventSystem();
    });

    // The mouse keeps hovering after a release, so the click is followed by more events.
    pointer.Click(kCentre);
    EXPECT_EQ(GameObject::Find("EventSystem"), nullptr);
    // Needs an event system again after the click destroyed the first one. The press reaches the
    // trigger, whose handler destroys this one too.
    pointer.Press({800, 250});
    EXPECT_EQ(GameObject::Find("EventSystem"), nullptr);
    // The driver's next event system works as a fresh one.
    button->onClick.RemoveAllListeners();
    // A local counter that hides the fixture's list of names; the button was not registered with
    // Count here.
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Ends the press still held on the trigger, so that the click below starts with a new press on
    // the button.
    pointer.Release();
    pointer.Click(kCentre);
    EXPECT_EQ(clicks, 1);

    // Losing the selection may destroy it too.
    button->gameObject()
        ->AddComponent<engine::EventTrigger>()
        ->Add(EventTriggerType::Deselect)
        .AddListener([&](engine::BaseEventData&) { destroyEventSystem(); });
    // The click above left the button selected. Selecting the trigger therefore sends the button a
    // Deselect first, and its handler destroys the event system while SetSelectedGameObject is
    // still running.
    EventSystem::current()->SetSelectedGameObject(trigger->gameObject());
    EXPECT_EQ(EventSystem::current(), nullptr);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(EventSystemTest, SelectingDuringASelectionIsRefused) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    Button* a = MakeButton("A", canvas->transform(), {-300, 0});
    Button* b = MakeButton("B", canvas->transform(), {300, 0});
    auto* trigger = a->gameObject()->AddComponent<engine::EventTrigger>();
    // Runs while A's selection is still in progress, which makes this a nested call. It must leave
    // A selected and log the error; otherwise two handlers selecting each other could recurse
    // without end.
    trigger->Add(EventTriggerType::Select).AddListener([b](engine::BaseEventData&) {
        EventSystem::current()->SetSelectedGameObject(b->gameObject());
    });
    a->Select();
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), a->gameObject());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "Attempting to select B (GameObject) while already selecting an object."));
}

}  // namespace
