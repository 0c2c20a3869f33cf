/*
 * Reads a terrain's position from its transform, and gathers the enabled terrains with a fresh
 * object search on each call.
 */
#include "engine/physics/Terrain.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Vector3 Terrain::GetPosition() const {
    return transform()->position();
}

std::vector<Terrain*> Terrain::activeTerrains() {
    std::vector<Terrain*> out;
    for (Terrain* t : Object::FindObjectsOfType<Terrain>(false))
        if (t->enabled()) out.push_back(t);
    return out;
}

}  // namespace engine
