/*
 * Keeps behaviours sorted and calls one member function on each in turn. While Run walks the list,
 * Insert and Remove leave its elements in place by using pending_ and null slots, and Run settles
 * both after the loop.
 */
#include "HookList.h"

#include <algorithm>

namespace engine::detail {

void HookList::Run(void (Behaviour::*hook)()) {
    walking_ = true;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (Behaviour* b = items_[i]) (b->*hook)();
    }
    walking_ = false;
    // Holes go before the pending inserts because RunsBefore dereferences both of its arguments
    // and would be handed a null.
    if (holes_) {
        std::erase(items_, nullptr);
        holes_ = false;
    }
    if (!pending_.empty()) {
        auto pending = std::move(pending_);
        pending_.clear();
        for (Behaviour* b : pending) InsertNow(b);
    }
}

void HookList::Insert(Behaviour* b) {
    if (walking_) {
        pending_.push_back(b);
        return;
    }
    InsertNow(b);
}

void HookList::InsertNow(Behaviour* b) {
    auto it = std::upper_bound(items_.begin(), items_.end(), b, RunsBefore);
    items_.insert(it, b);
}

void HookList::Remove(Behaviour* b) {
    // A waiting behaviour has no slot in items_ yet, so this is its whole removal.
    if (auto it = std::find(pending_.begin(), pending_.end(), b); it != pending_.end()) {
        pending_.erase(it);
        return;
    }
    auto it = std::lower_bound(
        items_.begin(), items_.end(), b,
        [](const Behaviour* x, const Behaviour* y) { return x && RunsBefore(x, y); });
    // Holes left by a walk break the ordering; fall back to a scan then.
    if (it == items_.end() || *it != b) it = std::find(items_.begin(), items_.end(), b);
    if (it == items_.end()) return;
    if (walking_) {
        *it = nullptr;
        holes_ = true;
    } else {
        items_.erase(it);
    }
}

}  // namespace engine::detail
