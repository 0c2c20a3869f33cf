#pragma once
#include <type_traits>

#include "engine/core/Event.h"

namespace engine::ui_detail {

/// Raises a control's event from a copy of its listener list: a listener may destroy the
/// control (and the event with it) at once without the raise touching freed memory. Costs one
/// small allocation per raise, which only happens when a value really changed or a click
/// landed.
template <class... Args>
void Raise(const Event<Args...>& event, std::type_identity_t<Args>... args) {
    Event<Args...> snapshot = event;
    snapshot.Invoke(args...);
}

}  // namespace engine::ui_detail
