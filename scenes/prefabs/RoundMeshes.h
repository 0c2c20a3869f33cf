#pragma once
#include <memory>

namespace engine {
class Mesh;
}

namespace scenes {

/// A ring (torus) of `radius` m about the local z axis, its tube `tube` m thick: a steering
/// wheel's rim.
std::shared_ptr<engine::Mesh> BuildRing(float radius, float tube, int segments = 32, int sides = 8);

/// A flat disc of `radius` m in the local x-z plane, seen from both sides, its uvs laid flat
/// across it (the centre at (0.5, 0.5)).
std::shared_ptr<engine::Mesh> BuildDisc(float radius, int segments = 32);

}  // namespace scenes
