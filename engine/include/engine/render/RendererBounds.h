#pragma once
#include "engine/core/Bounds.h"

namespace engine {

class GameObject;
class MeshFilter;

/// Which renderers a box around a hierarchy counts.
struct RendererBoundsFilter {
    bool enabledOnly = false;             ///< leave out disabled renderers
    bool skipTrailsAndParticles = false;  ///< leave out trails and particle systems
};

/// The world box around every renderer on and below `root` that `filter` admits. False, and
/// `out` untouched, when none counts.
bool RenderersBounds(const GameObject& root, Bounds& out, RendererBoundsFilter filter = {});

/// The mesh filter on or below `root` whose mesh has the longest box diagonal (the first of
/// equals; a filter without a mesh counts 0); null without a mesh filter.
MeshFilter* LargestMeshFilter(const GameObject& root);

}  // namespace engine
