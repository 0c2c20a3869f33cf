#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Vector2.h"

namespace engine {

/// Where a pointer presses to reach a named UI object, for scripted input: the centre of its
/// rect, in screen px from the bottom-left, while the object is active, a Selectable on it is
/// interactable and the front-most raycast target there is the object or one of its children.
/// `path` is "Root/Child/…", or a bare name (the first such Selectable that can be pressed).
/// Nothing while it is hidden, covered, switched off or not there.
std::optional<Vector2> LocateScreenTarget(std::string_view path);

}  // namespace engine
