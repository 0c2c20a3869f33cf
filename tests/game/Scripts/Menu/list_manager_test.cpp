/*
 * Drives a scrolling level list inside a small widget tree and checks that a few pooled items
 * stand in for the whole set of levels. The fixture wires window, container, scrollbar and
 * template while the list's panel is off; Open then sizes the window and switches the panel on,
 * which makes the list build. Tests scroll by calling ReorderItemsByPos, or let the list place its
 * own scrollbar, and compare the pool slots with the entries expected there. Level counts come
 * from the screen's modeLevels, lock and selection state from the fixture's profile.
 */
#include <memory>
#include <string>

#include "MenuWorldTest.h"
#include "Scripts/Menu/ListItem.h"
#include "Scripts/Menu/ListManager.h"
#include "_Template/Scripts/LevelSelectionManager.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/data/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Scrollbar.h"

using namespace engine;

namespace {

constexpr float kItem = 100.0f;  ///< px, each side of an item

/// An item as the level list's prefab builds it: a square button with its number, its lock
/// and a highlight tween.
GameObject* BuildItem() {
    GameObject* root = GameObject::Create("LevelItem");
    RectTransform::Ensure(root)->SetSizeDelta({kItem, kItem});
    auto* item = root->AddComponent<ListItem>();
    auto* tween = root->AddComponent<TweenAnimation>();
    // With autoPlay off, a playing tween means that the item was highlighted, which the highlight
    // test relies on.
    tween->autoPlay = false;
    tween->endValueV3 = {1.1f, 1.1f, 1.0f};
    GameObject* button = GameObject::Create("Button", root->transform());
    RectTransform::Ensure(button);
    button->AddComponent<Image>();
    item->btn = button->AddComponent<Button>();
    item->levelNumber = GameObject::Create("Number", root->transform())->AddComponent<Text>();
    item->lockImage = GameObject::Create("Lock", root->transform());
    return root;
}

class LevelListTest : public menu_test::MenuWorldTest {
  protected:
    void SetUp() override {
        MenuWorldTest::SetUp();
        MakeNavigator();
        BuildScope scope;
        screen = GameObject::Create("LevelSelection")->AddComponent<LevelSelectionManager>();
        // Mode 0 has 30 levels and mode 1 has none; the last test switches to mode 1 to get an
        // empty list.
        screen->modeLevels = {30, 0};
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        RectTransform::Ensure(canvas);
        GameObject* window = GameObject::Create("Window", canvas->transform());
        windowRect = RectTransform::Ensure(window);
        mask = window->AddComponent<Mask>();
        GameObject* content = GameObject::Create("Container", window->transform());
        container = RectTransform::Ensure(content);
        GameObject* bar = GameObject::Create("Scrollbar", canvas->transform());
        RectTransform::Ensure(bar);
        scrollbar = bar->AddComponent<Scrollbar>();
        panel = GameObject::Create("ListPanel", canvas->transform());
        // The panel goes off before the list component is added, so no build can run on the
        // half-set fields below.
        panel->SetActive(false);
        list = panel->AddComponent<ListManager>();
        list->Container = container;
        list->Mask = mask;
        list->scrollbar = scrollbar;
        list->itemPrefab = std::make_shared<Prefab>("LevelItem", BuildItem);
        GameObject* templateItem = BuildItem();
        templateItem->transform()->SetParent(content->transform(), false);
        // The cast succeeds because BuildItem ensures a RectTransform on the item's root.
        list->ItemTemplate = dynamic_cast<RectTransform*>(templateItem->transform());
        list->offsetSpace = 0.5f;
        // Value changes of the bar reach the list through this listener, so items move alike for
        // the bar and for a direct call.
        scrollbar->onValueChanged.AddListener(
            list, [this](float value) { list->ReorderItemsByPos(value); });
    }
    /// Lays the window out for `direction` (4.5 items long) and opens the list.
    void Open(LISTDIRECTION direction) {
        // Direction and window size are set before the panel goes on, because the build that this
        // triggers depends on both. The window is 450 px along the list and one item, 100 px,
        // across it.
        list->Direction = direction;
        windowRect->SetSizeDelta(direction == LISTDIRECTION::HORIZONTAL
                                     ? Vector2{4.5f * kItem, kItem}
                                     : Vector2{kItem, 4.5f * kItem});
        panel->SetActive(true);
    }
    // A slot is a fixed place in the pool; the entry is the level index, counted from 0, that the
    // slot shows at the moment.
    int EntryInSlot(int k) const { return list->listItems[k]->entryIndex; }
    /// Entry of every pooled item, checking that it sits where that entry belongs.
    void ExpectWindow(int first) {
        // A failure here returns from the helper before the loop indexes the pool, but the calling
        // test goes on.
        ASSERT_EQ(list->numItems, 6);
        for (int k = 0; k < list->numItems; ++k) {
            const int entry = EntryInSlot(k);
            // An entry lives in slot entry % 6, so scrolling by one entry moves one item and
            // leaves the other five alone. With first = 13 the window is 13 to 18: slots 1 to 5
            // hold 13 to 17 and slot 0 holds 18. Together with the range checks this shows six
            // consecutive entries, none missing and none twice.
            EXPECT_EQ(entry % list->numItems, k);
            EXPECT_GE(entry, first);
            EXPECT_LT(entry, first + list->numItems);
            // The place depends on the entry and not on the slot. Position, dictionary and label
            // must agree, and the label counts from 1 where the entry counts from 0.
            const Vector3 at =
                list->startPos + list->offsetVec * (static_cast<float>(entry) * list->slotSize);
            EXPECT_EQ(list->listItemRect[k]->anchoredPosition(), (Vector2{at.x, at.y}));
            EXPECT_EQ(list->itemDict.at(list->listItemRect[k]->GetInstanceID())[0], entry);
            EXPECT_EQ(list->listItems[k]->levelNumber->text(), std::to_string(entry + 1));
        }
    }
    int Pooled() const {
        // The container also holds the template, hence the minus one. Inactive items are included
        // because the build switches the template off.
        return static_cast<int>(container->GetComponentsInChildren<ListItem>(true).size()) - 1;
    }

    LevelSelectionManager* screen = nullptr;
    RectTransform* windowRect = nullptr;
    Mask* mask = nullptr;
    RectTransform* container = nullptr;
    Scrollbar* scrollbar = nullptr;
    GameObject* panel = nullptr;
    ListManager* list = nullptr;
};

TEST_F(LevelListTest, PoolsTheVisibleItemsPlusTheBuffer) {
    Open(LISTDIRECTION::HORIZONTAL);
    EXPECT_EQ(list->Num, 30);
    // 450 px / 100 px rounds up to 5 visible items, and one more is pooled as the buffer.
    EXPECT_EQ(list->numVisible, 5);
    EXPECT_EQ(list->numItems, 6);
    // 30 items of 100 px make 3000 px, half of which is 1500. The first item's centre lies half an
    // item inside that edge, at -1500 + 50 = -1450. The container's offset of 1275 below is its
    // half size less half the window, 1500 - 225.
    EXPECT_FLOAT_EQ(list->containerHalfSize, 1500.0f);
    EXPECT_EQ(list->startPos, (Vector3{-1450.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(list->ItemTemplate->gameObject()->activeSelf());
    // The leading edge of the container sits at the window's.
    EXPECT_EQ(container->anchoredPosition(), (Vector2{1275.0f, 0.0f}));
    ExpectWindow(0);
}

TEST_F(LevelListTest, ScrollingKeepsEachItemInItsSlot) {
    Open(LISTDIRECTION::HORIZONTAL);
    list->ReorderItemsByPos(0.5f);
    ExpectWindow(12);
    EXPECT_EQ(EntryInSlot(0), 12);
    for (int step = 0; step <= 40; ++step) {
        SCOPED_TRACE(step);
        const float pos = static_cast<float>(step) / 40.0f;
        list->ReorderItemsByPos(pos);
        // The 25 is the 30 levels less the 5 visible ones. Position 0.5 gives ceil(12.5) - 1 = 12,
        // position 0 gives -1, which max lifts to 0, and position 1 gives 24, so that the window
        // ends exactly at the last entry, 29.
        ExpectWindow(std::max(0, static_cast<int>(std::ceil(pos * 25.0f)) - 1));
    }
    // The sweep ended at position 1, and 29 % 6 = 5 puts the last entry in the last slot.
    EXPECT_EQ(EntryInSlot(5), 29);
}

TEST_F(LevelListTest, AVerticalBarReadsFromTheTop) {
    Open(LISTDIRECTION::VERTICAL);
    EXPECT_EQ(list->offsetVec, (Vector3{0.0f, -1.0f, 0.0f}));
    // In the middle a bar read from either end gives entry 12, so it is the check at 1.0 that
    // tells the direction: there the window is back at entry 0.
    list->ReorderItemsByPos(0.5f);
    ExpectWindow(12);
    list->ReorderItemsByPos(1.0f);
    ExpectWindow(0);
}

TEST_F(LevelListTest, OpensAtTheSelectedLevelInBothDirections) {
    screen->modeLevels = {20};
    profile->SetSelectedLevel(2);
    profile->SetUnlockedLevels(19);
    for (LISTDIRECTION direction : {LISTDIRECTION::HORIZONTAL, LISTDIRECTION::VERTICAL}) {
        SCOPED_TRACE(static_cast<int>(direction));
        Open(direction);
        world.RunFor(0.25f);
        const bool vertical = direction == LISTDIRECTION::VERTICAL;
        // Both directions stand equally far from the list's start: 0.12 from the left, or 1 - 0.12
        // = 0.88 on a bar that reads from the top.
        EXPECT_NEAR(scrollbar->value(), vertical ? 0.88f : 0.12f, 1e-5f);
        bool shown = false;
        for (int k = 0; k < list->numItems; ++k) shown = shown || EntryInSlot(k) == 2;
        EXPECT_TRUE(shown);
        // Open builds by switching the panel on, so the list is emptied and the panel switched off
        // before the next direction.
        list->Reset();
        panel->SetActive(false);
    }
}

TEST_F(LevelListTest, LocksAndTheHighlightFollowTheProfile) {
    profile->SetUnlockedLevels(3);
    profile->SetSelectedLevel(2);
    Open(LISTDIRECTION::HORIZONTAL);
    world.Frame();
    for (int k = 0; k < list->numItems; ++k) {
        SCOPED_TRACE(k);
        // The pool shows entries 0 to 5 at this point, so slot k is level k. The unlocked value is
        // the highest open index, not a count: with 3, levels 0 to 3 are open and the locks start
        // at 4.
        EXPECT_EQ(list->listItems[k]->lockImage->activeSelf(), k > 3);
        EXPECT_EQ(list->listItems[k]->highlightTween->isPlaying(), k == 2);
    }
    profile->SetUnlockedLevels(29);
    // ceil(0.01 * 25) - 1 is 0, so the window does not move, yet the locks must come off the
    // entries that stay where they are.
    list->ReorderItemsByPos(0.01f);
    for (int k = 0; k < list->numItems; ++k)
        EXPECT_FALSE(list->listItems[k]->lockImage->activeSelf());
}

TEST_F(LevelListTest, SelectingALevelStoresTheIndexTheItemKeepsAndLeadsOn) {
    profile->SetUnlockedLevels(3);
    Open(LISTDIRECTION::HORIZONTAL);
    world.Frame();
    // A name that holds no number shows that the level index comes from the item and is not parsed
    // from its button.
    list->listItems[2]->btn->gameObject()->name = "not a number";
    list->listItems[2]->SelectLevel();
    EXPECT_EQ(profile->SelectedLevel(), 2);
    EXPECT_EQ(navigator->currentPanel, 6);
}

TEST_F(LevelListTest, ALockedLevelIsRefused) {
    profile->SetUnlockedLevels(1);
    Open(LISTDIRECTION::HORIZONTAL);
    world.Frame();
    list->listItems[4]->SelectLevel();
    // A refusal leaves both the stored level and the open panel as they were.
    EXPECT_EQ(profile->SelectedLevel(), 0);
    EXPECT_EQ(navigator->currentPanel, 1);
}

TEST_F(LevelListTest, EveryBuildStartsFromAnEmptyPool) {
    Open(LISTDIRECTION::HORIZONTAL);
    // Switching the panel off and on builds a second time without a Reset in between; a pool that
    // was merely added to would hold 12 items instead of 6.
    panel->SetActive(false);
    panel->SetActive(true);
    world.Frame();
    EXPECT_EQ(Pooled(), 6);
    list->Reset();
    world.Frame();
    EXPECT_EQ(Pooled(), 0);
    EXPECT_TRUE(list->itemDict.empty());
}

TEST_F(LevelListTest, AModeWithoutLevelsAndItemsWithoutLengthAreSurvived) {
    profile->SetSelectedMode(1);
    Open(LISTDIRECTION::HORIZONTAL);
    world.RunFor(0.3f);
    EXPECT_EQ(list->numItems, 0);
    // With numItems at 0 there is no slot to compute an entry % numItems for; the call has to
    // return without touching the pool.
    list->ReorderItemsByPos(0.5f);

    list->Reset();
    panel->SetActive(false);
    profile->SetSelectedMode(0);
    // A template without size gives no length to divide the window by, so the list falls back to
    // one item for each of the 30 levels and logs it.
    list->ItemTemplate->SetSizeDelta({0.0f, 0.0f});
    panel->SetActive(true);
    world.RunFor(0.3f);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "ListManager: the items have no length along the list; every entry is pooled"));
    EXPECT_EQ(list->numItems, 30);
    list->ReorderItemsByPos(0.7f);
}

}  // namespace
