/*
 * Creates the building blocks of the UI, which lean on each other: a button starts as an image,
 * and images and texts start as a rect placed by MakeRect. Each Make function adds a new object
 * under the given parent and returns a component of it, so callers can go on adjusting the result.
 */
#include "ui/UiBuild.h"

#include <algorithm>

#include "art/UiSkins.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace scenes::ui {

Canvas* MakeCanvas(const std::string& name, int sortingOrder, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    RectTransform::Ensure(object);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    // A nested canvas follows its parent's sorting unless it overrides it; a root canvas needs no
    // override.
    if (parent) canvas->SetOverrideSorting(true);
    return canvas;
}

void SortOnItsOwn(GameObject* object, int sortingOrder) {
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    canvas->SetOverrideSorting(true);
}

RectTransform* MakeRect(const std::string& name, Transform* parent, Place place) {
    GameObject* object = GameObject::Create(name, parent);
    RectTransform* rect = RectTransform::Ensure(object);
    // Equal anchors make the size delta the full size, and the matching pivot measures the offset
    // between like points: anchor {0, 1} with offset {16, -80} sets the top-left corner 16 px
    // right of and 80 px below the parent's.
    rect->SetAnchorMin(place.anchor);
    rect->SetAnchorMax(place.anchor);
    rect->SetPivot(place.anchor);
    rect->SetSizeDelta(place.size);
    rect->SetAnchoredPosition(place.offset);
    return rect;
}

RectTransform* MakeStretched(const std::string& name, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    RectTransform* rect = RectTransform::Ensure(object);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    // The size delta is added to the anchors' span, so zero keeps exactly the parent's size.
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

Image* MakeImage(const std::string& name, Transform* parent, Place place, Color color) {
    auto* image = MakeRect(name, parent, place)->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    art::Wear(*image, art::Skin::Panel, place.size);
    return image;
}

TextBase* MakeText(const std::string& name, Transform* parent, Place place, const std::string& text,
                   float fontSize, TextAnchor alignment) {
    auto* label = MakeRect(name, parent, place)->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    // Keeps a label from taking the clicks meant for the button beneath it.
    label->SetRaycastTarget(false);
    return label;
}

namespace {
/// White reads on dark and saturated buttons; on light ones (white, gold, cyan) it would not.
Color LabelOn(Color button) {
    // Green weighs most and alpha is ignored: {0.16, 0.45, 0.78} gives about 0.41, so its label is
    // white.
    const float luminance = 0.2126f * button.r + 0.7152f * button.g + 0.0722f * button.b;
    return luminance > 0.6f ? Color(0.1f, 0.08f, 0.05f, 1.0f) : Color::white();
}
}  // namespace

Button* MakeButton(const std::string& name, Transform* parent, Place place, Color color,
                   const std::string& label) {
    Image* image = MakeImage(name, parent, place, color);
    art::Wear(*image, art::Skin::Button, place.size);
    auto* button = image->gameObject()->AddComponent<Button>();
    // Made even for an empty label, so callers can find the text and fill it later. A 40 px high
    // button gets 18 px type; the cap of 28 applies from about 62 px.
    MakeText("Label", image->transform(), {{0.5f, 0.5f}, {}, place.size}, label,
             std::min(place.size.y * 0.45f, 28.0f))
        ->SetColor(LabelOn(color));
    return button;
}

}  // namespace scenes::ui
