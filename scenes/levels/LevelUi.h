#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

class GamePlayManager;

namespace scenes::levels {

/// The level flow's look: the panels share one palette and one label size.
namespace palette {
inline constexpr engine::Color kBackdrop{0.05f, 0.07f, 0.12f, 0.85f};
inline constexpr engine::Color kFrame{0.13f, 0.18f, 0.28f, 0.95f};
inline constexpr engine::Color kButton{0.95f, 0.62f, 0.12f, 1.0f};
inline constexpr engine::Color kLabel{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kButtonLabel{0.1f, 0.08f, 0.05f, 1.0f};
}  // namespace palette

/// A button of a panel: its label, where it sits and the level flow step it runs.
struct ButtonSpec {
    const char* label;
    engine::Vector2 offset;  ///< px from the parent's centre
    engine::Vector2 size;    ///< px
    void (GamePlayManager::*step)();
};

/// A screen-space canvas filling the screen, drawn above the gameplay HUDs by `sortingOrder`.
engine::Canvas* MakePanelCanvas(const std::string& name, engine::Transform* parent,
                                int sortingOrder);
/// A rect of `size` px whose centre sits `offset` px from the parent's centre.
engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                engine::Vector2 offset, engine::Vector2 size);
/// A filled rect of `colour`; it takes no clicks.
engine::RectTransform* MakeBox(const std::string& name, engine::Transform* parent,
                               engine::Vector2 offset, engine::Vector2 size, engine::Color colour);
/// A label filling its rect.
engine::Text* MakeLabel(const std::string& name, engine::Transform* parent, engine::Vector2 offset,
                        engine::Vector2 size, std::string text, float fontSize,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
/// A button whose click runs `spec.step` of `flow`; named after its label + "Button".
engine::Button* MakeButton(engine::Transform* parent, const ButtonSpec& spec,
                           GamePlayManager* flow);
void MakeButtons(engine::Transform* parent, const std::vector<ButtonSpec>& specs,
                 GamePlayManager* flow);

}  // namespace scenes::levels
