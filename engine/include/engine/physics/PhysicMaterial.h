#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

/// How the values of the two touching materials are combined; when the two colliders ask for
/// different modes the one listed later here wins.
enum class PhysicMaterialCombine { Average = 0, Minimum = 2, Multiply = 1, Maximum = 3 };

/// Surface of a collider: friction and bounce. Ground surfaces are told apart by the identity
/// of the material object a collider shares, never by its values.
class PhysicMaterial : public Object {
  public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string materialName) { name = std::move(materialName); }

    float dynamicFriction = 0.6f;  ///< unitless coefficient while sliding, at least 0
    float staticFriction = 0.6f;   ///< unitless coefficient at rest, at least 0
    float bounciness = 0.0f;       ///< [0, 1]: 0 no bounce .. 1 keeps the whole normal speed
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    /// The combined friction and bounciness of two materials (a null material is the default
    /// one).
    static float CombineFriction(const PhysicMaterial* a, const PhysicMaterial* b);
    static float CombineBounciness(const PhysicMaterial* a, const PhysicMaterial* b);
};

}  // namespace engine
