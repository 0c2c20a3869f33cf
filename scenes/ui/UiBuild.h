#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace scenes::ui {

/// Where a rect sits in its parent: the anchor point (0..1 on each axis, also the pivot), the
/// offset from it and the size, in canvas pixels.
struct Place {
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 offset;
    engine::Vector2 size{100.0f, 40.0f};
};

/// The vehicle canvas's overlays (options, key bindings) draw and take clicks above the level's
/// buttons (5) and beneath the HUD's panels (8), though their canvas lies beneath the HUD.
inline constexpr int kVehicleOverlaySortingOrder = 7;

/// Makes `object` a canvas of its own, drawn and hit at `sortingOrder` whatever canvas holds it.
void SortOnItsOwn(engine::GameObject* object, int sortingOrder);

/// A screen-space canvas at the top of the hierarchy (or under `parent`).
engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder,
                           engine::Transform* parent = nullptr);
engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, Place place);
/// A rect spanning its whole parent.
engine::RectTransform* MakeStretched(const std::string& name, engine::Transform* parent);
engine::Image* MakeImage(const std::string& name, engine::Transform* parent, Place place,
                         engine::Color color);
engine::TextBase* MakeText(const std::string& name, engine::Transform* parent, Place place,
                           const std::string& text, float fontSize,
                           engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
/// A coloured button with its label centred on it.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, Place place,
                           engine::Color color, const std::string& label);

}  // namespace scenes::ui
