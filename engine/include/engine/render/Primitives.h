#pragma once
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class GameObject;

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

/// Procedural meshes of the usual shapes, centred on the origin: a cube of side 1, a sphere of
/// radius 0.5, a cylinder and a capsule 2 high with radius 0.5 along Y, a 10×10 plane facing
/// +Y and a 1×1 quad facing -Z. Normals point outwards and uvs run 0..1.
class Primitives {
  public:
    /// A fresh mesh of the shape.
    static std::shared_ptr<Mesh> CreateMesh(PrimitiveType type);
    /// The one mesh per shape shared by every primitive object.
    static std::shared_ptr<Mesh> SharedMesh(PrimitiveType type);
    /// An object with a MeshFilter on the shared mesh and a MeshRenderer with the default
    /// material. No collider: the physics module adds those.
    static GameObject* Create(PrimitiveType type, std::string name = {});
    /// The grey material new primitives draw with.
    static std::shared_ptr<Material> DefaultMaterial();
};

}  // namespace engine
