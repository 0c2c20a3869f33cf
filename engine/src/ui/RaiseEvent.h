#pragma once
#include <type_traits>

#include "engine/core/Event.h"

namespace engine::ui_detail {

/// Raises a control's event. The invocation holds the listener list itself, so a listener may
/// destroy the control (and the event with it) at once; nothing is copied, so a control that
/// changes every frame (a scrolled list's bar) allocates nothing.
template <class... Args>
void Raise(Event<Args...>& event, std::type_identity_t<Args>... args) {
    event.Invoke(args...);
}

}  // namespace engine::ui_detail
