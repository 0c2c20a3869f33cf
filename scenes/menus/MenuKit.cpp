/*
 * Creates the pieces from which the menu builders assemble their screens. Rect is the base: it
 * makes an object with a size and an offset. Plain adds a coloured image to it, Panel and Button
 * dress that image in a skin, and Label adds text instead. No state is kept between calls.
 */
#include "menus/MenuKit.h"

#include <algorithm>

#include "art/UiSkins.h"

namespace scenes::menu {

using engine::GameObject;
using engine::RectTransform;

engine::Canvas* RootCanvas(const std::string& name, int sortingOrder) {
    GameObject* object = GameObject::Create(name);
    RectTransform::Ensure(object);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    canvas->MatchScreen(kScreen);
    return canvas;
}

RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 offset,
                    engine::Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    RectTransform* rect = RectTransform::Ensure(object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

namespace {
// Leaves the skin out, so that a backdrop stays flat to the screen's edges and Button can wear its
// own skin without getting the panel's first.
engine::Image* Plain(const std::string& name, engine::Transform* parent, engine::Vector2 offset,
                     engine::Vector2 size, engine::Color color) {
    auto* image = Rect(name, parent, offset, size)->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}
}  // namespace

engine::Image* Panel(const std::string& name, engine::Transform* parent, engine::Vector2 offset,
                     engine::Vector2 size, engine::Color color) {
    engine::Image* image = Plain(name, parent, offset, size, color);
    art::Wear(*image, art::Skin::Panel, size);
    return image;
}

engine::Image* Backdrop(engine::Transform* parent, engine::Color color) {
    return Plain("Backdrop", parent, {}, kScreen, color);
}

engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 offset,
                    engine::Vector2 size, const std::string& text, float fontSize,
                    engine::TextAnchor anchor) {
    auto* label = Rect(name, parent, offset, size)->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(anchor);
    label->SetColor(palette::kText);
    // The text lies on top of its button and would otherwise take the click meant for the image
    // below.
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* Button(const std::string& name, engine::Transform* parent, engine::Vector2 offset,
                       engine::Vector2 size, const std::string& label, engine::Color color,
                       const engine::Object* owner, std::function<void()> onClick) {
    engine::Image* image = Plain(name, parent, offset, size, color);
    art::Wear(*image, art::Skin::Button, size);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    // The text takes 45 % of the height, up to 30: a 56 px button gets 25.2, a 70 px one 30
    // instead of 31.5. An empty label creates no text object.
    if (!label.empty())
        Label("Label", image->transform(), {}, size, label, std::min(30.0f, size.y * 0.45f));
    button->onClick.AddListener(owner, std::move(onClick));
    return button;
}

}  // namespace scenes::menu
