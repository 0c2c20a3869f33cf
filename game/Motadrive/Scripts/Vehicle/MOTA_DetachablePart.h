#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Joint.h"

namespace engine {
class Collider;
class ConfigurableJoint;
class Rigidbody;
class Transform;
}  // namespace engine

/// A body part (hood, trunk, door, bumper) hanging on the vehicle by a configurable joint:
/// locked while intact, swinging as authored once weakened, falling off once broken, and hung
/// back exactly by a repair.
class MOTA_DetachablePart : public MOTA_Component {
  public:
    enum class DetachablePartType {
        Hood = 0,
        Trunk = 1,
        Door = 2,
        Bumper_F = 3,
        Bumper_R = 4,
        Other = 5
    };

    engine::Ref<engine::ConfigurableJoint> joint;
    engine::Ref<engine::Rigidbody> rigid;
    MOTA_Joint jointProperties;
    engine::Ref<engine::Transform> COM;
    std::vector<engine::Ref<engine::Collider>> partColliders;
    DetachablePartType partType = DetachablePartType::Hood;
    bool lockAtStart = true;
    float strength = 100.0f;
    float orgStrength = 100.0f;
    bool isDetachable = true;
    bool broken = false;
    int loosePoint = 50;                ///< strength at or below which the joint swings as authored
    int detachPoint = 0;                ///< strength at or below which the part comes off
    float deactiveAfterSeconds = 5.0f;  ///< s between coming off and vanishing
    engine::Vector3 addTorqueAfterLoose;  ///< N·m per m/s of the part's forward speed

    /// The joint and the body on the part's own object, looked up once.
    engine::ConfigurableJoint* Joint();
    engine::Rigidbody* Rigid();

    void GetJointProperties();
    /// A crash on the part: 5 strength per unit of impulse, then the joint is checked.
    void OnCollision(float impulse);
    void CheckJoint();
    /// Full strength, hung back under its parent at its authored pose and locked.
    void OnRepair();

    void Awake() override;
    void Update() override;
    /// While the part is locked on, it moves with its vehicle's body: a vehicle that is stopped
    /// or teleported by setting its own body's velocity is not dragged on by its parts.
    void FixedUpdate() override;

  private:
    engine::Routine DisablePart(float delay);
    engine::Routine Fix();
};
