/*
 * Merges the friction and bounciness of two touching materials into one value each. Both public
 * methods replace a missing material by a default one, let Combine choose the mode and bring the
 * result into range. Swapping the two materials doesn't change the result.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace engine {

namespace {

// The one default material is shared by all calls, so the returned reference stays valid.
const PhysicMaterial& OrDefault(const PhysicMaterial* m) {
    static const PhysicMaterial fallback;
    return m ? *m : fallback;
}

float Combine(float a, float b, PhysicMaterialCombine ma, PhysicMaterialCombine mb) {
    // The mode listed later in the enumeration wins: Average < Minimum < Multiply < Maximum.
    auto rank = [](PhysicMaterialCombine c) {
        switch (c) {
            case PhysicMaterialCombine::Average:
                return 0;
            case PhysicMaterialCombine::Minimum:
                return 1;
            case PhysicMaterialCombine::Multiply:
                return 2;
            case PhysicMaterialCombine::Maximum:
                return 3;
        }
        return 0;
    };
    // Friction 0.4 with Minimum against 0.8 with Multiply uses Multiply and gives 0.32. Equal
    // ranks mean the same mode, so the tie needs no further rule.
    switch (rank(ma) >= rank(mb) ? ma : mb) {
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
        case PhysicMaterialCombine::Average:
            break;
    }
    return (a + b) * 0.5f;
}

}  // namespace

float PhysicMaterial::CombineFriction(const PhysicMaterial* a, const PhysicMaterial* b) {
    const PhysicMaterial& x = OrDefault(a);
    const PhysicMaterial& y = OrDefault(b);
    // Friction is bounded only from below and may exceed 1.
    return std::max(
        0.0f, Combine(x.dynamicFriction, y.dynamicFriction, x.frictionCombine, y.frictionCombine));
}

float PhysicMaterial::CombineBounciness(const PhysicMaterial* a, const PhysicMaterial* b) {
    const PhysicMaterial& x = OrDefault(a);
    const PhysicMaterial& y = OrDefault(b);
    // Maximum of 0.3 and 1.5 ends as 1.
    return std::clamp(Combine(x.bounciness, y.bounciness, x.bounceCombine, y.bounceCombine), 0.0f,
                      1.0f);
}

}  // namespace engine
