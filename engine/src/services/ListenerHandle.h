#pragma once
#include "engine/core/Ref.h"

namespace engine::detail {

/// A listener kept until its answer arrives. A listener that is an engine object (the game's
/// ads service is a component) reads empty once that object is destroyed; any other listener
/// is the caller's to keep alive.
template <class T>
class ListenerHandle {
  public:
    explicit ListenerHandle(T* listener)
        : ref_(listener), plain_(dynamic_cast<const Object*>(listener) ? nullptr : listener) {}

    T* get() const { return plain_ ? plain_ : ref_.get(); }

  private:
    Ref<T> ref_;
    T* plain_;
};

}  // namespace engine::detail
