#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// A multicast event. Handlers are added and removed one at a time (by owner and method, or
/// by function pointer) and invoked in subscription order over the list as it stood when the
/// invocation began: a handler added during it waits for the next one, a handler removed
/// during it still runs in it. Handlers bound to an owner are skipped once the owner is
/// destroyed.
/// It also serves as an authored listener list: (target, method) pairs whose Count() reports
/// the live listeners.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    /// A copy gets its own list with the same handlers.
    Event(const Event& other) : state_(CopyOf(*other.state_)) {}
    Event& operator=(const Event& other) {
        if (this != &other) state_ = CopyOf(*other.state_);
        return *this;
    }

    template <class T>
    void Add(T* owner, void (T::*method)(Args...)) {
        if (!owner) return;
        Entry e;
        e.fn = std::make_shared<Handler>([owner, method](Args... a) { (owner->*method)(a...); });
        e.life = LifeOf(owner);
        e.owned = true;
        e.key = KeyFor(owner, method);
        state_->entries.push_back(std::move(e));
    }
    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        RemoveKey(KeyFor(owner, method));
    }
    void Add(void (*function)(Args...)) {
        if (!function) return;
        Entry e;
        e.fn = std::make_shared<Handler>(function);
        e.key = KeyFor(function);
        state_->entries.push_back(std::move(e));
    }
    void Remove(void (*function)(Args...)) { RemoveKey(KeyFor(function)); }

    /// A handler that lives until RemoveAllListeners.
    void AddListener(Handler handler) {
        Entry e;
        e.fn = std::make_shared<Handler>(std::move(handler));
        state_->entries.push_back(std::move(e));
    }
    /// A handler that ends with its owner.
    void AddListener(const Object* owner, Handler handler) {
        Entry e;
        e.fn = std::make_shared<Handler>(std::move(handler));
        e.life = owner ? owner->lifeToken() : nullptr;
        e.owned = true;
        state_->entries.push_back(std::move(e));
    }
    void RemoveAllListeners() {
        const long long removal = ++state_->removals;
        for (auto& e : state_->entries)
            if (!e.removedAt) e.removedAt = removal;
        Compact(*state_);
    }

    void Invoke(Args... args) {
        // The list is held for the whole call: a handler may destroy the object that owns
        // this event, or add and remove handlers, while it runs.
        std::shared_ptr<State> state = state_;
        ++state->depth;
        const size_t count = state->entries.size();
        const long long removalsBefore = state->removals;
        for (size_t i = 0; i < count; ++i) {
            const Entry& e = state->entries[i];
            if (e.removedAt && e.removedAt <= removalsBefore) continue;
            if (e.owned && !(e.life && e.life->alive)) continue;
            std::shared_ptr<Handler> fn = e.fn;
            (*fn)(args...);
        }
        --state->depth;
        Compact(*state);
    }
    void operator()(Args... args) { Invoke(args...); }

    /// Live handlers: removed ones and those of destroyed owners do not count.
    int Count() const {
        int n = 0;
        for (const auto& e : state_->entries)
            if (!e.removedAt && (!e.owned || (e.life && e.life->alive))) ++n;
        return n;
    }
    bool empty() const { return Count() == 0; }

  private:
    struct Key {
        const void* target = nullptr;
        std::type_index type = typeid(void);
        unsigned char bytes[16] = {};
        bool operator==(const Key& o) const {
            return target == o.target && type == o.type && std::memcmp(bytes, o.bytes, 16) == 0;
        }
    };
    struct Entry {
        std::shared_ptr<Handler> fn;
        std::shared_ptr<detail::LifeToken> life;
        bool owned = false;
        long long removedAt = 0;  ///< the removal that took it out; 0 while it is in
        Key key;
    };
    struct State {
        std::vector<Entry> entries;
        int depth = 0;           ///< nested invocations; removals are swept when it returns to 0
        long long removals = 0;  ///< removals so far, so each invocation knows which came later
    };

    template <class T>
    static std::shared_ptr<detail::LifeToken> LifeOf(T* owner) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return owner->lifeToken();
        } else {
            auto* o = dynamic_cast<const Object*>(owner);
            return o ? o->lifeToken() : std::make_shared<detail::LifeToken>();
        }
    }
    template <class T, class M>
    static Key KeyFor(T* owner, M method) {
        static_assert(sizeof(M) <= 16);
        Key k;
        k.target = owner;
        k.type = typeid(M);
        std::memcpy(k.bytes, &method, sizeof(M));
        return k;
    }
    static Key KeyFor(void (*function)(Args...)) {
        Key k;
        k.type = typeid(function);
        std::memcpy(k.bytes, &function, sizeof(function));
        return k;
    }
    void RemoveKey(const Key& key) {
        // One at a time: the earliest matching subscription goes, like a delegate's -=.
        for (auto& e : state_->entries) {
            if (!e.removedAt && e.key == key && e.key.type != typeid(void)) {
                e.removedAt = ++state_->removals;
                break;
            }
        }
        Compact(*state_);
    }
    /// Handlers removed while `from` is being invoked are not copied.
    static std::shared_ptr<State> CopyOf(const State& from) {
        auto copy = std::make_shared<State>();
        for (const auto& e : from.entries)
            if (!e.removedAt) copy->entries.push_back(e);
        return copy;
    }
    static void Compact(State& state) {
        if (state.depth > 0) return;
        std::erase_if(state.entries, [](const Entry& e) {
            return e.removedAt || (e.owned && !(e.life && e.life->alive));
        });
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
