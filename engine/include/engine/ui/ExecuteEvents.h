#pragma once
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

/// Sends UI events to the handler interfaces of an object's components.
class ExecuteEvents {
  public:
    /// Calls `method` on every enabled component of `target` that implements H, in component
    /// order; handlers may add, remove or destroy components meanwhile. True when one ran.
    template <class H, class Data>
    static bool Execute(GameObject* target, Data& data, void (H::*method)(Data&)) {
        if (!IsAlive(target)) return false;
        // Handles first, then the calls; an object rarely has more than a few handlers, so
        // they stay on the stack (events such as drags run every frame).
        constexpr size_t kInline = 8;
        std::array<Ref<Component>, kInline> inlined;
        std::vector<Ref<Component>> overflow;
        size_t count = 0;
        for (const auto& c : target->components()) {
            if (!CanReceive<H>(c.get())) continue;
            if (count < kInline)
                inlined[count] = c.get();
            else
                overflow.emplace_back(c.get());
            ++count;
        }
        for (size_t i = 0; i < count; ++i) {
            Component* c = (i < kInline ? inlined[i] : overflow[i - kInline]).get();
            if (!c || !CanReceive<H>(c)) continue;
            (dynamic_cast<H*>(c)->*method)(data);
        }
        return count > 0;
    }

    /// The object at or above `start` that has an enabled H handler.
    template <class H>
    static GameObject* GetEventHandler(GameObject* start) {
        if (!IsAlive(start)) return nullptr;
        for (Transform* t = start->transform(); t; t = t->parent())
            if (CanHandle<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    /// Sends to the first object at or above `start` that handles H; returns it (empty when
    /// there was none or the handler destroyed it).
    template <class H, class Data>
    static Ref<GameObject> ExecuteHierarchy(GameObject* start, Data& data,
                                            void (H::*method)(Data&)) {
        Ref<GameObject> handler = GetEventHandler<H>(start);
        if (handler) Execute<H>(handler.get(), data, method);
        return handler;
    }

    template <class H>
    static bool CanHandle(const GameObject* object) {
        if (!IsAlive(object)) return false;
        for (const auto& c : object->components())
            if (CanReceive<H>(c.get())) return true;
        return false;
    }

  private:
    template <class H>
    static bool CanReceive(Component* c) {
        if (!dynamic_cast<H*>(c)) return false;
        auto* b = dynamic_cast<Behaviour*>(c);
        return !b || b->isActiveAndEnabled();
    }
};

}  // namespace engine
