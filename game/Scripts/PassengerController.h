#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

#include "AdsData/OwnedAction.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

/// A passenger figure of the bus route. It waits at its stop in a random skin, is sent to
/// the bus by the stop cycle, walks to the door and on to its seat, where the seat's seated
/// model takes its place; at a later stop it pays its fare, walks out and stands at that stop.
class PassengerController : public engine::Behaviour {
  public:
    static constexpr float kArrivalDistance = 0.1f;  ///< m from a target that ends a walk
    static constexpr int kFare = 10;                 ///< coins paid on leaving

    engine::Ref<engine::Transform> busEntrance;
    engine::Ref<engine::Transform> seatPosition;
    engine::Ref<engine::Transform> bus;
    engine::Ref<engine::Transform> exitPoint;
    float rotationSpeed = 5.0f;
    engine::Ref<engine::SkinnedMeshRenderer> mesh;  ///< may be absent
    int CurrentTextureNumber = 0;
    float walkSpeed = 2.0f;  ///< m/s
    engine::Ref<engine::Animator> animator;
    bool isMovingToBus = false;
    bool isMovingToSeat = false;
    bool isExitingBus = false;
    float startDelay = 1.0f;  ///< s
    /// Runs once, when the passenger has sat down, finished its exit walk or been refused
    /// boarding, and is then cleared: the bus hands one to each boarder of a stop visit.
    OwnedAction LastPassengerAction;
    bool isInBus = false;
    engine::Vector3 startPosition;
    engine::Quaternion startRotation = engine::Quaternion::identity();

    void Start() override;

    void BoardBus();
    void BoardBusInternal();
    engine::Routine MoveToBus();
    engine::Routine MoveToSeat();
    engine::Routine MoveToExit(engine::Ref<engine::Transform> newParent);
    void OnBusEntranceReached();
    void RotateTowards(const engine::Vector3& targetPosition);
    /// `newParent` receives the passenger when it has left; null is the scene's top level.
    void ExitBus(engine::Transform* newParent);

    /// Sent to the bus and not yet seated: scheduled, or walking to the door or the seat.
    bool IsBoarding() const;

  private:
    /// One frame of a walk toward `target`; false once the walk has ended.
    bool StepToward(const engine::Transform* target, bool phase);
    void Play(const char* state);
    void RunLastPassengerAction();
    /// The skin at CurrentTextureNumber on `renderer`'s body and hair materials.
    void ApplySkin(engine::SkinnedMeshRenderer* renderer) const;
};
