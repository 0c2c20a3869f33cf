#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

/// Clicks and drags at screen positions through the world's event system, one frame per
/// step, as a player's pointer would. Header-only so the shared test library needs no UI.
class UiTestDriver {
  public:
    /// -1 drives the mouse (it keeps hovering after a release); 0 and up drive a finger.
    explicit UiTestDriver(engine::World& world, int pointerId = -1)
        : world_(world), pointerId_(pointerId) {
        eventSystem();
    }

    /// The current event system, created when there is none; it takes its pointers from
    /// this driver.
    engine::EventSystem* eventSystem() {
        engine::EventSystem* current = engine::EventSystem::current();
        if (!current) {
            engine::GameObject* object = engine::GameObject::Create("EventSystem");
            current = object->AddComponent<engine::EventSystem>();
        }
        if (installedOn_.get() != current) {
            current->SetPointerSource(source_);
            installedOn_ = current;
        }
        return current;
    }

    /// One frame with the pointer over `position`, not pressed.
    void MoveTo(engine::Vector2 position) { Step(position, false); }
    /// One frame with the pointer pressed at `position`.
    void Press(engine::Vector2 position) { Step(position, true); }
    /// One frame with the pointer let go where it is.
    void Release() { Step(position_, false); }
    /// Press and release at `position`, one frame each.
    void Click(engine::Vector2 position) {
        Press(position);
        Release();
    }
    void Click(engine::RectTransform* target) { Click(CentreOf(target)); }
    /// Press at `from`, then `steps` frames moving in equal steps to `to` while held, then a
    /// release there.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 4) {
        Press(from);
        for (int i = 1; i <= steps; ++i)
            Press(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Release();
    }
    /// A finger lifts off (or the mouse leaves the window): gone from the next frame.
    void Leave() {
        source_->Remove(pointerId_);
        eventSystem();
        world_.Frame();
    }

    engine::Vector2 position() const { return position_; }

    static engine::Vector2 CentreOf(engine::RectTransform* target) {
        return target ? target->worldRect().center() : engine::Vector2::zero();
    }

  private:
    void Step(engine::Vector2 position, bool down) {
        position_ = position;
        source_->Set(pointerId_, position, down);
        eventSystem();
        world_.Frame();
    }

    engine::World& world_;
    int pointerId_;
    engine::Vector2 position_;
    std::shared_ptr<engine::ScriptedPointerSource> source_ =
        std::make_shared<engine::ScriptedPointerSource>();
    engine::Ref<engine::EventSystem> installedOn_;
};

}  // namespace testing_support
