#pragma once
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// The enabled components of one kind that a world system drives: they join from OnEnable and
/// leave from OnDisable, so a frame never searches the scene. ForEach walks by index and
/// allocates nothing once the list has grown. A component may leave while the list is walked
/// (an animation event disables an animator): its entry is only emptied, so no later entry is
/// skipped, and the list closes up when the outermost walk ends. Entries that join during a
/// walk are visited by it. T is a component (it has `creationSequence()`).
template <class T>
class ComponentRegistry {
  public:
    /// Appends the component unless it is already in; null is ignored.
    void Add(T* item) {
        if (!item || Contains(item)) return;
        entries_.emplace_back(item);
    }

    /// Inserts the component before the first one created after it, so the list stays in
    /// creation order. During a walk it is appended and put in place when the walk ends.
    void AddInCreationOrder(T* item) {
        if (!item || Contains(item)) return;
        if (walking_ > 0) {
            entries_.emplace_back(item);
            unsorted_ = true;
            return;
        }
        auto at = std::find_if(entries_.begin(), entries_.end(), [item](const Ref<T>& r) {
            return r && r->creationSequence() > item->creationSequence();
        });
        entries_.insert(at, Ref<T>(item));
    }

    /// Takes the component out, and with it every entry whose component was destroyed without
    /// a disable.
    void Remove(T* item) {
        if (walking_ > 0) {
            for (auto& r : entries_)
                if (r.get() == item) r.reset();
            return;
        }
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [item](const Ref<T>& r) { return !r || r.get() == item; }),
                       entries_.end());
    }

    bool Contains(const T* item) const {
        for (const auto& r : entries_)
            if (r.get() == item) return true;
        return false;
    }

    /// Calls fn(T&) for every live entry, in list order.
    template <class Fn>
    void ForEach(Fn&& fn) {
        ++walking_;
        for (size_t i = 0; i < entries_.size(); ++i)
            if (T* item = entries_[i].get()) fn(*item);
        if (--walking_ == 0) Settle();
    }

    /// The first live entry, or null.
    T* First() const {
        for (const auto& r : entries_)
            if (T* item = r.get()) return item;
        return nullptr;
    }

    /// Replaces `out` with the live entries; `out` keeps its capacity, so a frame that reuses
    /// it allocates nothing.
    void Collect(std::vector<T*>& out) const {
        out.clear();
        for (const auto& r : entries_)
            if (T* item = r.get()) out.push_back(item);
    }

    /// The list itself; an entry reads empty once its component is destroyed (or, during a
    /// walk, has left).
    const std::vector<Ref<T>>& entries() const { return entries_; }

  private:
    void Settle() {
        entries_.erase(
            std::remove_if(entries_.begin(), entries_.end(), [](const Ref<T>& r) { return !r; }),
            entries_.end());
        if (!unsorted_) return;
        unsorted_ = false;
        // Insertion by rotation: stable and free of allocation.
        auto earlier = [](const Ref<T>& a, const Ref<T>& b) {
            return a->creationSequence() < b->creationSequence();
        };
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            std::rotate(std::upper_bound(entries_.begin(), it, *it, earlier), it, std::next(it));
    }

    std::vector<Ref<T>> entries_;
    int walking_ = 0;  ///< nesting depth of ForEach
    bool unsorted_ = false;
};

}  // namespace engine
