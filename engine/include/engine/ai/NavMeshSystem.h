#pragma once
#include "engine/ai/NavMesh.h"
#include "engine/core/WorldSystem.h"
#include "engine/physics/Layers.h"

namespace engine {

class World;

/// The navigation mesh of one World. A scene may bake it when it is built; otherwise the first
/// agent that needs it bakes it from the static colliders then, once: a scene without walkable
/// ground is not baked again every step.
class NavMeshSystem : public WorldSystem {
  public:
    explicit NavMeshSystem(World& world) {}
    ~NavMeshSystem() override;

    /// The system of World::Current(), made on first use; null without a world.
    static NavMeshSystem* Current();

    NavMesh& navMesh() { return navMesh_; }
    /// Bakes from the static colliders of the loaded scenes on the layers of `mask`.
    bool Bake(const NavMeshBuildSettings& settings = {}, LayerMask mask = LayerMask(~0));
    /// Bakes with the default settings unless a bake already ran.
    NavMesh& EnsureBaked();

  private:
    NavMesh navMesh_;
    bool baked_ = false;
};

}  // namespace engine
