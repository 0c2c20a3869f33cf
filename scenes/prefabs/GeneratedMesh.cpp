#include "prefabs/GeneratedMesh.h"

#include <utility>

#include "engine/render/Mesh.h"

namespace scenes {

std::shared_ptr<engine::Mesh> MakeMesh(std::string name, std::vector<engine::Vector3> vertices,
                                       std::vector<engine::Vector3> normals,
                                       std::vector<engine::Vector2> uv,
                                       std::vector<int> triangles) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = std::move(name);
    // The vertices first: the other channels and the triangles are checked against them.
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

}  // namespace scenes
