/*
 * Keeps one navigation mesh, baked from static colliders on request or by the first EnsureBaked
 * call if none came before, and finds the system through SystemCache.
 */
#include "engine/ai/NavMeshSystem.h"

#include "engine/core/SystemCache.h"

namespace engine {

NavMeshSystem::~NavMeshSystem() {
    SystemCache<NavMeshSystem>::Forget(*this);
}

NavMeshSystem* NavMeshSystem::Current() {
    return SystemCache<NavMeshSystem>::Get();
}

bool NavMeshSystem::Bake(const NavMeshBuildSettings& settings, LayerMask mask) {
    baked_ = true;
    return navMesh_.Bake(NavMeshGeometry::FromStaticColliders(mask), settings);
}

NavMesh& NavMeshSystem::EnsureBaked() {
    if (!baked_) Bake();
    return navMesh_;
}

}  // namespace engine
