#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"

/// A step without arguments that belongs to an object. The ads service keeps such steps across
/// scene loads (reward callbacks, interstitial follow-ups, the timer's action); once the owner
/// is destroyed the step is skipped, so it never reaches an object of a scene that has ended.
class OwnedAction {
  public:
    enum class Outcome { Ran, Empty, OwnerGone };

    OwnedAction() = default;
    /// A null owner gives an empty action: a step that belongs to nothing cannot be tracked.
    OwnedAction(const engine::Object* owner, std::function<void()> step);
    template <class T>
    requires std::is_base_of_v<engine::Object, T> OwnedAction(T* owner, void (T::*method)())
        : OwnedAction(owner, owner ? std::function<void()>([owner, method] { (owner->*method)(); })
                                   : std::function<void()>()) {}
    /// A free function belongs to no object and never expires.
    OwnedAction(void (*function)());

    /// A step is held, whether or not its owner still lives.
    explicit operator bool() const { return static_cast<bool>(step_); }
    /// Held, and bound to an owner that has been destroyed.
    bool ownerGone() const { return step_ && life_ && !life_->alive; }

    /// Runs the step unless it is empty or its owner is gone.
    Outcome Invoke() const;
    /// Invoke, with a warning naming `what` when the owner is gone.
    Outcome Run(std::string_view what) const;
    void reset() { *this = OwnedAction(); }

  private:
    std::function<void()> step_;
    std::shared_ptr<engine::detail::LifeToken> life_;  ///< empty for a free function
};
