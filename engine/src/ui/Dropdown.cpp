/*
 * Shows the chosen option in a caption and, on a left click, builds a temporary list of item
 * buttons with a screen-filling transparent blocker behind it. Picking an item sets the value and
 * closes the list, while a click on the blocker only closes it. The handles to the open objects
 * are shared state: Show fills them, and Hide destroys the objects and empties them, also when the
 * dropdown is disabled.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/RaiseEvent.h"

namespace engine {

namespace {
constexpr int kListSortingOrder = 30000;  ///< above every authored canvas
// One step below the list, so items win the pointer and the blocker catches clicks elsewhere.
constexpr int kBlockerSortingOrder = kListSortingOrder - 1;

RectTransform* Stretched(GameObject* object, Vector2 anchorMin, Vector2 anchorMax) {
    RectTransform* rt = object->AddComponent<RectTransform>();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    // With no size delta the rect is exactly as large as the span between its anchors.
    rt->SetSizeDelta(Vector2::zero());
    rt->SetAnchoredPosition(Vector2::zero());
    return rt;
}

void SortOnTop(GameObject* object, int order) {
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}
}  // namespace

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

// Clamps the index: with three options, 7 becomes 2 and -1 becomes 0. An empty option list or an
// unchanged value returns early, without a refresh or an event.
void Dropdown::Set(int index, bool notify) {
    if (options.empty()) return;
    const int last = static_cast<int>(options.size()) - 1;
    const int clamped = index < 0 ? 0 : (index > last ? last : index);
    if (clamped == value_) return;
    value_ = clamped;
    // The caption is refreshed first, so listeners already see the new state.
    RefreshShownValue();
    if (notify) ui_detail::Raise(onValueChanged, value_);
}

void Dropdown::SetValue(int index) {
    Set(index, true);
}

void Dropdown::SetValueWithoutNotify(int index) {
    Set(index, false);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const bool valid = value_ >= 0 && value_ < static_cast<int>(options.size());
    if (TextBase* caption = captionText.get())
        caption->SetText(valid ? options[static_cast<size_t>(value_)].text : std::string());
    if (Image* image = captionImage.get()) {
        image->sprite = valid ? options[static_cast<size_t>(value_)].image : nullptr;
        // An option without a sprite switches the caption image off, as does a value with no
        // option.
        image->SetEnabled(image->sprite != nullptr);
    }
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    Show();
}

void Dropdown::Show() {
    if (!isActiveAndEnabled() || !IsInteractable() || IsExpanded()) return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (!canvas) {
        Debug::LogError("Dropdown " + gameObject()->name + " needs a canvas above it to open");
        return;
    }

    // Placed under the root canvas, because stretching inside a nested canvas would cover only
    // that canvas.
    GameObject* blocker = GameObject::Create("Blocker", canvas->rootCanvas()->transform());
    Stretched(blocker, Vector2::zero(), Vector2::one());
    SortOnTop(blocker, kBlockerSortingOrder);
    blocker->AddComponent<Image>()->SetColor(Color::clear());
    auto* blockerButton = blocker->AddComponent<Button>();
    blockerButton->transition = Transition::None;
    blockerButton->onClick.AddListener(this, [this] { Hide(); });
    blocker_ = blocker;

    const float count = static_cast<float>(options.size());
    GameObject* list = GameObject::Create("Dropdown List", transform());
    RectTransform* listRect = Stretched(list, Vector2::zero(), Vector2::right());
    listRect->SetPivot({0.5f, 1.0f});
    // The anchors span the dropdown's bottom edge and the pivot is at the top, so the list hangs
    // below it at the same width. Five options of height 20 give a height of 100.
    listRect->SetSizeDelta({0.0f, itemHeight * count});
    listRect->SetAnchoredPosition(Vector2::zero());
    SortOnTop(list, kListSortingOrder);
    list->AddComponent<Image>();
    list_ = list;

    items_.clear();
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i) + ": " + options[i].text,
                                              list->transform());
        RectTransform* itemRect = Stretched(item, Vector2::up(), Vector2::one());
        itemRect->SetPivot({0.5f, 1.0f});
        itemRect->SetSizeDelta({0.0f, itemHeight});
        // Each item hangs from the list's top edge: at height 20, item 2 sits at -40.
        itemRect->SetAnchoredPosition({0.0f, -itemHeight * static_cast<float>(i)});
        item->AddComponent<Image>();
        auto* button = item->AddComponent<Button>();
        // Captured by value, so each listener keeps the index of its own item.
        const int index = static_cast<int>(i);
        button->onClick.AddListener(this, [this, index] { OnItemPicked(index); });

        GameObject* label = GameObject::Create("Item Label", item->transform());
        Stretched(label, Vector2::zero(), Vector2::one());
        auto* text = label->AddComponent<Text>();
        text->SetText(options[i].text);
        text->SetAlignment(TextAnchor::MiddleLeft);
        text->SetColor(Color::black());
        // The label covers the whole item, so without this it would take the hit in place of the
        // item's image.
        text->SetRaycastTarget(false);
        items_.emplace_back(item);
    }
}

void Dropdown::Hide() {
    // Hidden at once so no pointer reaches them before they go at the end of the frame.
    for (GameObject* object : {list_.get(), blocker_.get()}) {
        if (!object) continue;
        object->SetActive(false);
        Object::Destroy(object);
    }
    list_.reset();
    blocker_.reset();
    items_.clear();
}

void Dropdown::OnItemPicked(int index) {
    // A value listener may destroy the dropdown, so Hide runs only while this handle is still
    // live. Picking the current value again raises nothing but still closes the list.
    Ref<Dropdown> self(this);
    SetValue(index);
    if (self) Hide();
}

}  // namespace engine
