#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// A non-owning handle that reads empty once its target is destroyed. Every reference to an
/// engine object that outlives one call is a Ref. T may be an interface that a component
/// implements; the handle then follows the component's life.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(LifeOf(p)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other)
        : ptr_(other.get()), life_(other.get() ? LifeOf(other.get()) : nullptr) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  private:
    template <class U>
    static std::shared_ptr<detail::LifeToken> LifeOf(U* p) {
        if (!p) return nullptr;
        if constexpr (std::is_base_of_v<Object, U>) {
            return static_cast<const Object*>(p)->lifeToken();
        } else {
            auto* o = dynamic_cast<const Object*>(p);
            return o ? o->lifeToken() : nullptr;
        }
    }

    T* ptr_ = nullptr;
    std::shared_ptr<detail::LifeToken> life_;
};

}  // namespace engine
