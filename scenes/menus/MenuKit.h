#pragma once
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

/// The menus' building blocks: canvases, rectangles, labels and buttons placed by their
/// centre's offset from the parent's centre, in pixels of the 1280 × 720 layout.
namespace scenes::menu {

/// The menus' colours.
namespace palette {
inline const engine::Color kBackdrop{0.08f, 0.12f, 0.2f, 1.0f};
inline const engine::Color kCard{0.16f, 0.22f, 0.34f, 1.0f};
inline const engine::Color kButton{0.95f, 0.58f, 0.12f, 1.0f};
inline const engine::Color kQuiet{0.3f, 0.38f, 0.52f, 1.0f};
inline const engine::Color kGood{0.2f, 0.7f, 0.35f, 1.0f};
inline const engine::Color kHighlight{1.0f, 0.86f, 0.25f, 1.0f};
inline const engine::Color kText = engine::Color::white();
inline const engine::Color kDark{0.1f, 0.1f, 0.12f, 1.0f};
}  // namespace palette

constexpr engine::Vector2 kScreen{1280.0f, 720.0f};  ///< px of the layout

/// A screen-space root canvas drawn in `sortingOrder`, matched to the screen.
engine::Canvas* RootCanvas(const std::string& name, int sortingOrder);
/// A rectangle of `size` whose centre sits `offset` from its parent's centre.
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent,
                            engine::Vector2 offset, engine::Vector2 size);
engine::Image* Panel(const std::string& name, engine::Transform* parent, engine::Vector2 offset,
                     engine::Vector2 size, engine::Color color);
/// A full-screen backdrop that also keeps clicks from the panels below.
engine::Image* Backdrop(engine::Transform* parent, engine::Color color = palette::kBackdrop);
engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 offset,
                    engine::Vector2 size, const std::string& text, float fontSize = 28.0f,
                    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter);
/// A coloured button with a centred label; a click runs `onClick` while `owner` lives.
engine::Button* Button(const std::string& name, engine::Transform* parent, engine::Vector2 offset,
                       engine::Vector2 size, const std::string& label, engine::Color color,
                       const engine::Object* owner, std::function<void()> onClick);

}  // namespace scenes::menu
