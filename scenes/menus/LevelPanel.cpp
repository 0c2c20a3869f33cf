/*
 * Builds the level screen: a horizontal strip of level cards with a scrollbar, an offer to unlock
 * all levels and a way back. LevelSelectionManager gets the number of levels per mode and the
 * unlock settings; ListManager gets the window's mask, the container, the spacing and the prefab
 * for its cards. Scrolling reaches the list through the scrollbar's value, while a click on a card
 * goes to that card's ListItem.
 */
#include "Scripts/Menu/ListItem.h"
#include "Scripts/Menu/ListManager.h"
#include "_Template/Scripts/LevelSelectionManager.h"
#include "_Template/Scripts/UiPanelManager.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/data/Prefab.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "levels/ModeLevels.h"
#include "menus/MenuKit.h"
#include "menus/MenuPanels.h"
#include "menus/MenuSprites.h"

namespace scenes::menu {

namespace {

constexpr int kVideosToUnlockLevels = 3;
constexpr engine::Vector2 kItemSize{150.0f, 150.0f};  ///< px
constexpr float kSpacing = 24.0f;                     ///< px between two items
constexpr engine::Vector2 kWindow{1040.0f, 190.0f};   ///< px
/// px the scroll range stops short of each end of the window. The list opens scrolled 2 % past
/// the selected level, which for the longest list is 88 px of this range: the margin keeps the
/// first card whole, and its centre clickable, when the list opens at level 1.
constexpr float kScrollMargin = 96.0f;

/// One pooled level button: its number, its lock and a pulsing highlight.
engine::GameObject* BuildLevelItem() {
    // Built without a parent, so the caller decides where the card goes.
    engine::Image* card = Panel("LevelItem", nullptr, {}, kItemSize, palette::kCard);
    engine::GameObject* root = card->gameObject();
    auto* button = root->AddComponent<engine::Button>();
    auto* item = root->AddComponent<ListItem>();
    auto* pulse = root->AddComponent<engine::TweenAnimation>();
    pulse->animationType = engine::TweenAnimationType::Scale;
    // Grows the 150 px card to 168 px, 9 px on each side, which leaves 15 px of the 24 px gap to a
    // neighbour at rest.
    pulse->endValueV3 = {1.12f, 1.12f, 1.0f};
    pulse->duration = 0.5f;
    // Pulses back and forth without end, half a second each way. With autoPlay off it doesn't
    // begin by itself: other code has to start it on the card to be highlighted.
    pulse->loops = -1;
    pulse->loopType = engine::LoopType::Yoyo;
    pulse->autoPlay = false;
    item->btn = button;
    item->levelNumber = Label("Number", root->transform(), {0, 10}, {140, 100}, "1", 56);
    Label("Caption", root->transform(), {0, -50}, {140, 40}, "Level", 22);
    engine::Image* lock = Panel("Lock", root->transform(), {}, kItemSize, {0.0f, 0.0f, 0.0f, 0.6f});
    // The shade covers the whole card but lets clicks through to the button. The lock is therefore
    // just a picture, and SelectLevel is called for a locked card too.
    lock->SetRaycastTarget(false);
    engine::Image* icon =
        Panel("LockIcon", lock->transform(), {48, 48}, {40, 40}, palette::kHighlight);
    // Set after Panel has dressed the image, so this sprite is the one that stays.
    icon->sprite = MenuSprite("LockIcon");
    icon->SetRaycastTarget(false);
    item->lockImage = lock->gameObject();
    button->onClick.AddListener(item, [item] { item->SelectLevel(); });
    return root;
}

// Registers the builder under its name once; when the menus are built again, the prefab found
// there is reused.
std::shared_ptr<engine::Prefab> LevelItemPrefab() {
    if (auto found = engine::Prefab::Find("LevelListItem")) return found;
    return engine::Prefab::Register("LevelListItem", BuildLevelItem);
}

}  // namespace

engine::Canvas* BuildLevelPanel(UiPanelManager& navigator) {
    engine::Canvas* canvas = RootCanvas("LevelPanel", 0);
    engine::Transform* root = canvas->transform();
    Backdrop(root);
    Label("Title", root, {0, 280}, {800, 80}, "Choose a Level", 48);

    // The screen lives on its own object: the navigator hides the panel before it has woken.
    auto* screen =
        engine::GameObject::Create("LevelSelection")->AddComponent<LevelSelectionManager>();
    // Drops any preset counts, so that the index stays the mode number: 0 gives 30 levels, 3 gives
    // 15.
    screen->modeLevels.clear();
    for (const levels::ModeLevels& mode : levels::kModeLevels)
        screen->modeLevels.push_back(mode.count);
    screen->noOfAdsToUnlockLvls = kVideosToUnlockLevels;
    screen->useRewardedVideo = true;
    screen->parentLevels = Rect("ParentLevels", root, {}, kWindow)->gameObject();

    engine::Image* window = Panel("Window", root, {0, 40}, kWindow, {0.0f, 0.0f, 0.0f, 0.35f});
    auto* mask = window->gameObject()->AddComponent<engine::Mask>();
    engine::RectTransform* container = Rect("Container", window->transform(), {}, kWindow);
    auto prefab = LevelItemPrefab();
    // A live card besides the prefab, whose RectTransform the list takes as its template. Both
    // come from the same builder and so agree in size and layout.
    engine::GameObject* itemTemplate = BuildLevelItem();
    itemTemplate->name = "ItemTemplate";
    itemTemplate->transform()->SetParent(container, false);

    engine::Image* track = Panel("Scrollbar", root, {0, -90}, {kWindow.x, 26}, palette::kQuiet);
    auto* scrollbar = track->gameObject()->AddComponent<engine::Scrollbar>();
    // Has no size of its own; the scrollbar receives the rectangle as its handle and has to lay it
    // out.
    engine::Image* handle = Panel("Handle", track->transform(), {}, {0, 0}, palette::kButton);
    scrollbar->handleRect = handle->rectTransform();
    scrollbar->targetGraphic = handle;

    auto* scroll = window->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = container;
    // 1040 - 2 * 96 = 848 px wide, narrower than the window. Cards are cut off at the window's
    // edge, but the scroll range is measured against this rectangle.
    scroll->viewport =
        Rect("Viewport", window->transform(), {}, {kWindow.x - 2.0f * kScrollMargin, kWindow.y});
    scroll->vertical = false;
    scroll->SetHorizontalScrollbar(scrollbar);

    auto* list = canvas->gameObject()->AddComponent<ListManager>();
    list->Container = container;
    list->Mask = mask;
    list->ItemTemplate = itemTemplate->GetComponent<engine::RectTransform>();
    list->itemPrefab = prefab;
    list->scrollbar = scrollbar;
    list->Spacing = kSpacing;
    list->offsetSpace = 0.5f;
    list->Direction = LISTDIRECTION::HORIZONTAL;
    // Connected after the list's fields are set, since a change of the value calls straight into
    // the list.
    scrollbar->onValueChanged.AddListener(list,
                                          [list](float value) { list->ReorderItemsByPos(value); });

    LevelSelectionManager* s = screen;
    // The button gets a rectangle of its own around it: the screen holds the rectangle and the
    // navigator the button, so each can hide the offer without undoing the other's choice.
    engine::GameObject* offer = Rect("UnlockLevels", root, {0, -200}, {400, 80})->gameObject();
    screen->unlockLvlsPanel = offer;
    engine::Button* all =
        Button("UnlockAll", offer->transform(), {}, {360, 70}, "Unlock All Levels",
               palette::kHighlight, s, [s] { s->BuyAllLevels(); });
    if (engine::Text* label = all->GetComponentInChildren<engine::Text>())
        label->SetColor(palette::kDark);
    navigator.unlockAllLvlsBtn = all->gameObject();
    Button("Back", root, {-520, -290}, {180, 70}, "Back", palette::kQuiet, s, [s] { s->Back(); });
    return canvas;
}

}  // namespace scenes::menu
