#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Mesh;
}

namespace scenes {

/// A mesh named `name` made of the arrays a builder filled: positions, normals and uvs per
/// vertex, three indices a triangle. Its bounds enclose the vertices.
std::shared_ptr<engine::Mesh> MakeMesh(std::string name, std::vector<engine::Vector3> vertices,
                                       std::vector<engine::Vector3> normals,
                                       std::vector<engine::Vector2> uv, std::vector<int> triangles);

}  // namespace scenes
