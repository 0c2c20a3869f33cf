#include "prefabs/CityBusShell.h"

#include <memory>

#include "art/BusLivery.h"
#include "art/GameArt.h"
#include "prefabs/SubdividedBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

using namespace engine;

namespace scenes {

GameObject* AddCityBusShell(Transform* parent) {
    // Built at its real size, unscaled, in 20 cm cells, so a collision dents it where it hit.
    const Vector3 size{2.55f, 2.8f, 12.0f};  ///< m
    GameObject* shell = GameObject::Create("Body", parent);
    shell->transform()->SetLocalPosition({0.0f, 1.75f, 0.0f});
    shell->AddComponent<MeshFilter>()->SetSharedMesh(
        BuildSubdividedBox(size, 0.2f, art::BusLiveryFaces()));
    shell->AddComponent<MeshRenderer>()->SetSharedMaterial(Primitives::DefaultMaterial());
    art::Dress(shell, art::Surface::BusLivery);
    return shell;
}

}  // namespace scenes
