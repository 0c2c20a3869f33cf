#pragma once
#include <cstdint>

namespace engine {

/// The `componentKinds` of the UI's components: the draw list asks these instead of casting
/// every component of every object of a canvas, every frame.
enum UiKind : std::uint32_t {
    kUiCanvas = 1u << 0,
    kUiCanvasGroup = 1u << 1,
    kUiMask = 1u << 2,
    kUiGraphic = 1u << 3,
};

}  // namespace engine
