/*
 * Builds a scrolling list from a small pool of item objects and recycles them as the list scrolls.
 * OnEnable calls Build, which measures the template, sizes the container for the full entry count,
 * fills the pool and schedules SetScrollBar. ReorderItemsByPos then turns a scroll position into
 * new entries for the pooled items. The geometry and the pool size are worked out in Build and
 * shared by the later steps, so nothing moves before a build has filled the pool.
 */
#include "Scripts/Menu/ListManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Scripts/Menu/ListItem.h"
#include "_Template/Scripts/LevelSelectionManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using engine::Debug;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

engine::Ref<ListManager> ListManager::Instance;

namespace {
/// `value` then `suffix`, formatted without touching the heap: the scroll step logs it.
void LogNumber(float value, const char* suffix) {
    char line[48];
    const int n = std::snprintf(line, sizeof line, "%g%s", static_cast<double>(value), suffix);
    // snprintf returns the length the whole text would have had, so the view is capped at the 47
    // characters the buffer can hold.
    if (n > 0) Debug::Log(std::string_view(line, std::min<size_t>(n, sizeof line - 1)));
}
}  // namespace

void ListManager::Awake() {
    Instance = this;
    levelSelection = LevelSelectionManager::Instance
                         ? LevelSelectionManager::Instance.get()
                         : FindObjectOfType<LevelSelectionManager>(true);
}

void ListManager::OnEnable() {
    Build();
}

float ListManager::AlongList(Vector2 size) const {
    return Direction == LISTDIRECTION::HORIZONTAL ? size.x : size.y;
}

void ListManager::Build() {
    // A build always starts from an empty pool, so an enable without a reset never doubles it.
    Reset();
    dataManager = DataManager::Instance();
    ReadProfile();
    const LevelSelectionManager* screen = levelSelection.get();
    Num = screen ? std::max(0, screen->LevelsOfSelectedMode()) : 0;
    RectTransform* container = Container.get();
    RectTransform* item = ItemTemplate.get();
    // numItems is still 0 from Reset here, so ReorderItemsByPos moves nothing after this early
    // return.
    if (!container || !item || !Mask) {
        Debug::LogError("ListManager: the list needs its container, mask and item template");
        return;
    }
    container->SetAnchoredPosition(Vector2::zero());
    maskRT = Mask->rectTransform();
    const Vector2 itemSize = item->rect().size();
    const float s = AlongList(itemSize);
    slotSize = Spacing + s;
    const float length = slotSize * static_cast<float>(Num);
    const bool horizontal = Direction == LISTDIRECTION::HORIZONTAL;
    // The container is made as long as all Num entries, not just the pooled ones, so the scroll
    // range matches the full list.
    container->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                         horizontal ? length : itemSize.x);
    container->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                         horizontal ? itemSize.y : length);
    containerHalfSize = AlongList(container->rect().size()) * 0.5f;
    const float window = maskRT ? AlongList(maskRT->rect().size()) : 0.0f;
    if (slotSize <= 0.0f) {
        Debug::LogError(
            "ListManager: the items have no length along the list; every entry is pooled");
        numVisible = Num;
    } else {
        // Rounded up so that a partly shown entry counts: a window of 500 with slots of 120 gives
        // 4.17, hence 5.
        numVisible = static_cast<int>(std::ceil(window / slotSize));
    }
    offsetVec = horizontal ? Vector3{1.0f, 0.0f, 0.0f} : Vector3{0.0f, -1.0f, 0.0f};
    const Vector2 anchored = container->anchoredPosition();
    // Entry 0 is placed from the container's centre: with a length of 1000, items of 100 and an
    // offsetSpace of 0.5, a horizontal list starts at 0 - 500 + 50 = -450.
    startPos = Vector3{anchored.x, anchored.y, 0.0f} - offsetVec * containerHalfSize +
               offsetVec * (offsetSpace * s);
    // With 20 entries, 5 visible and a buffer of 1, the pool holds 6 items.
    numItems = Optimize ? std::min(Num, numVisible + numBuffer) : Num;
    if (numItems > 0 && !itemPrefab) {
        Debug::LogError("ListManager: no item prefab; the list stays empty");
        numItems = 0;
    }
    for (int i = 0; i < numItems; ++i) {
        engine::GameObject* copy = engine::Instantiate(itemPrefab.get(), container);
        RectTransform* rect = copy ? dynamic_cast<RectTransform*>(copy->transform()) : nullptr;
        ListItem* listItem = copy ? copy->GetComponentInChildren<ListItem>(true) : nullptr;
        if (!rect || !listItem) {
            Debug::LogError("ListManager: the item prefab gave no UI rectangle with a ListItem");
            if (copy) Destroy(copy);
            // Cut to the copies that succeeded, so numItems still matches the two lists that
            // ReorderItemsByPos indexes with it.
            numItems = i;
            break;
        }
        // The entry must exist before moveItemByIndex runs, which updates known ids but adds none.
        itemDict[rect->GetInstanceID()] = {i, i};
        moveItemByIndex(rect, i);
        listItemRect.emplace_back(rect);
        copy->SetActive(true);
        listItems.emplace_back(listItem);
        listItem->UpdateContent(i);
    }
    item->gameObject()->SetActive(false);
    // Shifts the container from centred to showing its leading edge: a half size of 500 and a
    // window of 300 give a shift of 350 along the list.
    container->SetAnchoredPosition(container->anchoredPosition() +
                                   Vector2{offsetVec.x, offsetVec.y} *
                                       (containerHalfSize - window * 0.5f));
    Debug::Log(" - Container Half " + std::to_string(containerHalfSize));
    Invoke(&ListManager::SetScrollBar, kScrollBarDelay);
}

void ListManager::SetScrollBar() {
    const DataManager* profile = dataManager.get();
    // Num is tested to avoid dividing by zero. Level 5 of 20 gives 0.25, so the bar is set to
    // 0.27, or 0.73 when vertical.
    const float v = profile && Num > 0
                        ? static_cast<float>(profile->SelectedLevel()) / static_cast<float>(Num)
                        : 0.0f;
    LogNumber(v, " #");
    if (!scrollbar) return;
    // A vertical bar reads 1 at the top, where the first entry is: the value is mirrored so both
    // directions open at the selected level.
    const float forward = v + kScrollNudge;
    scrollbar->SetValue(Direction == LISTDIRECTION::VERTICAL ? 1.0f - forward : forward);
}

void ListManager::ReorderItemsByPos(float normPos) {
    LogNumber(normPos, "-");
    // An empty pool has to stop here, because numItems is the divisor of the modulo below.
    if (numItems <= 0 || listItemRect.size() < static_cast<size_t>(numItems) ||
        listItems.size() < static_cast<size_t>(numItems))
        return;
    ReadProfile();
    if (Direction == LISTDIRECTION::VERTICAL) normPos = 1.0f - normPos;
    // With 20 entries, 5 visible, a buffer of 1 and a pool of 6, position 0.5 gives ceil(7.5) - 1
    // = 7. Slot 7 % 6 = 1 is filled first, so slots 1 to 5 take entries 7 to 11.
    int first =
        static_cast<int>(std::ceil(normPos * static_cast<float>(Num - numVisible))) - numBuffer;
    first = std::max(first, 0);
    const int start = first % numItems;
    for (int k = start; k < numItems; ++k) {
        moveItemByIndex(listItemRect[k].get(), first);
        if (ListItem* listItem = listItems[k].get()) listItem->UpdateContent(first);
        ++first;
    }
    // The first loop has advanced `first` to a multiple of the pool size, 12 in that example, so
    // slot 0 takes entry 12 and k can be added directly.
    for (int k = 0; k < start; ++k) {
        moveItemByIndex(listItemRect[k].get(), first + k);
        if (ListItem* listItem = listItems[k].get()) listItem->UpdateContent(first + k);
    }
}

// The position comes from the index alone, not from where the item was, so repeated moves add up
// no error.
void ListManager::moveItemByIndex(RectTransform* item, int index) {
    if (!item) return;
    if (auto found = itemDict.find(item->GetInstanceID()); found != itemDict.end())
        found->second[0] = index;
    const Vector3 position = startPos + offsetVec * (static_cast<float>(index) * slotSize);
    item->SetAnchoredPosition({position.x, position.y});
}

void ListManager::ReadProfile() {
    const DataManager* profile = dataManager.get();
    openLevel = profile ? profile->UnlockedLevels() : 0;
    selectedLevel = profile ? profile->SelectedLevel() : 0;
}

void ListManager::Reset() {
    for (const auto& rect : listItemRect)
        if (rect) Destroy(rect->gameObject());
    listItems.clear();
    itemDict.clear();
    listItemRect.clear();
    numItems = 0;
}
