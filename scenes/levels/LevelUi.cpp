/*
 * Makes the parts that the level panels are built from: canvases, rects, boxes, labels and
 * buttons. MakeRect is the base that the box, label and button builders add their components to,
 * so placement is set in one place. Each call creates a new object under the given parent, and the
 * order of calls decides what is drawn on top within a canvas.
 */
#include "levels/LevelUi.h"

#include "_Template/Scripts/GamePlayManager.h"
#include "art/UiSkins.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace scenes::levels {

namespace {
// A box that reaches this width or height keeps square edges: the 1280 x 720 backdrop stays plain,
// while a 560 x 600 frame gets the panel skin.
constexpr engine::Vector2 kScreen{1280.0f, 720.0f};  ///< px of the layout
}  // namespace

engine::Canvas* MakePanelCanvas(const std::string& name, engine::Transform* parent,
                                int sortingOrder) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<engine::RectTransform>();
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    // Lets the canvas keep its own sorting order even when `parent` lies under another canvas.
    canvas->SetOverrideSorting(true);
    return canvas;
}

engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                engine::Vector2 offset, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

engine::RectTransform* MakeBox(const std::string& name, engine::Transform* parent,
                               engine::Vector2 offset, engine::Vector2 size, engine::Color colour) {
    engine::RectTransform* rect = MakeRect(name, parent, offset, size);
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(colour);
    // Otherwise a frame or backdrop could catch clicks itself.
    image->SetRaycastTarget(false);
    // Boxes with an edge on screen are rounded; a full-screen dimmer stays square.
    if (size.x < kScreen.x && size.y < kScreen.y) art::Wear(*image, art::Skin::Panel, size);
    return rect;
}

engine::Text* MakeLabel(const std::string& name, engine::Transform* parent, engine::Vector2 offset,
                        engine::Vector2 size, std::string text, float fontSize,
                        engine::TextAnchor alignment) {
    engine::RectTransform* rect = MakeRect(name, parent, offset, size);
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    label->SetColor(palette::kLabel);
    // Clicks pass through the text, which matters for button labels: they cover the whole button
    // and would otherwise be hit first.
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* MakeButton(engine::Transform* parent, const ButtonSpec& spec,
                           GamePlayManager* flow) {
    engine::RectTransform* rect =
        MakeRect(std::string(spec.label) + "Button", parent, spec.offset, spec.size);
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(palette::kButton);
    art::Wear(*image, art::Skin::Button, spec.size);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    // The text scales with the button's height: 70 px gives a size of 31.5 and 60 px gives 27.
    engine::Text* label = MakeLabel("Label", rect, {}, spec.size, spec.label, spec.size.y * 0.45f);
    // Replaces the light colour that MakeLabel has just set with the dark one meant for buttons.
    label->SetColor(palette::kButtonLabel);
    // With no flow or no step the button is still built, but its click runs nothing here.
    if (flow && spec.step) button->onClick.Add(flow, spec.step);
    return button;
}

void MakeButtons(engine::Transform* parent, const std::vector<ButtonSpec>& specs,
                 GamePlayManager* flow) {
    for (const ButtonSpec& spec : specs) MakeButton(parent, spec, flow);
}

}  // namespace scenes::levels
