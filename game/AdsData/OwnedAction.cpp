/*
 * Ties a stored step to the life of its owner: the constructor takes the owner's life token, and
 * Invoke checks it before running the step.
 */
#include "AdsData/OwnedAction.h"

#include <string>

#include "engine/core/Debug.h"

OwnedAction::OwnedAction(const engine::Object* owner, std::function<void()> step) {
    if (!owner || !step) return;
    step_ = std::move(step);
    // The token is shared, so it can still be read after the owner is destroyed.
    life_ = owner->lifeToken();
}

OwnedAction::OwnedAction(void (*function)()) {
    if (function) step_ = function;
}

OwnedAction::Outcome OwnedAction::Invoke() const {
    if (!step_) return Outcome::Empty;
    if (life_ && !life_->alive) return Outcome::OwnerGone;
    // Held by a copy: the step may replace the slot this action lives in.
    const std::function<void()> step = step_;
    step();
    return Outcome::Ran;
}

OwnedAction::Outcome OwnedAction::Run(std::string_view what) const {
    const Outcome outcome = Invoke();
    // An empty action is normal and gives no warning.
    if (outcome == Outcome::OwnerGone)
        engine::Debug::LogWarning(std::string(what) + ": its owner is gone; skipped");
    return outcome;
}
