#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

class MOTA_CarController;
class MOTA_TrailerAttacher;

/// A trailer: its own body hung on the towing vehicle's body by a configurable joint, rolling on
/// its own wheels and standing on its legs while uncoupled.
class MOTA_TruckTrailer : public MOTA_GenericComponent {
  public:
    struct TrailerWheel {
        engine::Ref<engine::WheelCollider> wheelCollider;
        engine::Ref<engine::Transform> wheelModel;
        void Torque(float torque) {
            if (wheelCollider) wheelCollider->motorTorque = torque;
        }
        void Brake(float torque) {
            if (wheelCollider) wheelCollider->brakeTorque = torque;
        }
    };
    /// The joint's six motions as authored.
    struct JointRestrictions {
        using Motion = engine::ConfigurableJointMotion;
        Motion motionX = Motion::Free, motionY = Motion::Free, motionZ = Motion::Free;
        Motion angularMotionX = Motion::Free, angularMotionY = Motion::Free,
               angularMotionZ = Motion::Free;
        void Get(const engine::ConfigurableJoint& joint);
        void Set(engine::ConfigurableJoint& joint) const;
        static void Reset(engine::ConfigurableJoint& joint);
    };

    engine::Ref<MOTA_CarController> carController;  ///< the towing vehicle; none while uncoupled
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<engine::ConfigurableJoint> joint;
    std::vector<TrailerWheel> trailerWheels;
    engine::Ref<engine::Transform> COM;
    engine::Ref<engine::GameObject> legs;
    bool isSleeping = false;
    float timer = 0.0f;  ///< s of coupling lock-out, 0 … 1
    engine::Ref<MOTA_TrailerAttacher> attacher;
    bool attached = false;
    JointRestrictions jointRestrictions;

    void AttachTrailer(MOTA_CarController* vehicle);
    void DetachTrailer();

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

  private:
    void WheelAlign();
};
