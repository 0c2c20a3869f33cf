/*
 * Gives UI tests a world with a fixed screen size, a simulated pointer and short builders for
 * canvases, rects, images and buttons. The builders stack on each other: a button is an image with
 * a Button added, and an image is a rect with an Image added, so one GameObject carries all the
 * parts. Because the screen is fixed, tests can write pointer positions as plain pixel numbers.
 */
#pragma once
#include <string>

#include "TestWorld.h"
#include "UiTestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace ui_test {

/// A world with a 1000 × 500 screen and a driver; helpers build canvases and widgets.
class UiTest : public testing_support::WorldTest {
  protected:
    UiTest() { world.System<engine::UiSystem>().SetScreenSize({1000.0f, 500.0f}); }

    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::RectTransform>();
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }

    /// A rect of `size` px whose centre sits `offset` px from its parent's centre.
    engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                    engine::Vector2 offset, engine::Vector2 size) {
        // Offset and size have the documented meaning while the anchors and pivot keep their
        // defaults. A test that changes the anchors afterwards changes how both are read: with
        // anchors from 0 to 1, a size of 0 means as large as the parent.
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        auto* rt = object->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(offset);
        return rt;
    }

    engine::Image* MakeImage(const std::string& name, engine::Transform* parent,
                             engine::Vector2 offset, engine::Vector2 size) {
        return MakeRect(name, parent, offset, size)->gameObject()->AddComponent<engine::Image>();
    }

    engine::Button* MakeButton(const std::string& name, engine::Transform* parent,
                               engine::Vector2 offset = {}, engine::Vector2 size = {200, 100}) {
        // The Image goes on first, so the Button finds something to tint and to be hit on its own
        // object.
        engine::Image* image = MakeImage(name, parent, offset, size);
        return image->gameObject()->AddComponent<engine::Button>();
    }

    /// Screen centre of the 1000 × 500 screen.
    static constexpr engine::Vector2 kCentre{500.0f, 250.0f};

    // Holds on to the world of the base class, which is constructed before this member. The driver
    // itself exists before the constructor body sets the screen size.
    testing_support::UiTestDriver pointer{world};
};

}  // namespace ui_test
