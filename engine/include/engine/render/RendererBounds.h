#pragma once
#include "engine/core/Bounds.h"

namespace engine {

class GameObject;

/// Which renderers a box around a hierarchy counts.
struct RendererBoundsFilter {
    bool enabledOnly = false;             ///< leave out disabled renderers
    bool skipTrailsAndParticles = false;  ///< leave out trails and particle systems
};

/// The world box around every renderer on and below `root` that `filter` admits. False, and
/// `out` untouched, when none counts.
bool RenderersBounds(const GameObject& root, Bounds& out, RendererBoundsFilter filter = {});

}  // namespace engine
