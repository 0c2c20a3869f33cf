/*
 * Moves a passenger through boarding, sitting and leaving as a chain of routines that run over
 * many frames. BoardBus waits out startDelay, BoardBusInternal starts MoveToBus, and reaching the
 * entrance starts MoveToSeat; ExitBus later starts MoveToExit. Each walk has its own flag, which
 * must be set before its routine starts and which ends the walk when cleared. Sitting down and
 * finishing the exit both end by running LastPassengerAction, through which the stop visit learns
 * that this passenger is done.
 */
#include "Scripts/PassengerController.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"

#include "Scripts/BusController.h"
#include "Scripts/GameManager.h"
#include "Scripts/UIScripts/UIManager.h"

using engine::Debug;
using engine::Transform;
using engine::Vector3;

namespace {

/// Still walking: the phase goes on and the target is farther than the arrival distance.
bool KeepsWalking(const Transform* self, const Transform* target, bool phase) {
    // A missing target ends the walk at once, as if it had been reached, so the routine still goes
    // on to its final steps and the last action runs.
    if (!phase || !target) return false;
    return Vector3::Distance(self->position(), target->position()) >
           PassengerController::kArrivalDistance;
}

}  // namespace

void PassengerController::Start() {
    // Each passenger draws its own delay and pace, which replace the header's defaults and keep a
    // group from moving in step.
    startDelay = engine::Random::Range(0.5f, 2.0f);
    walkSpeed = engine::Random::Range(1.0f, 2.0f);
    animator = GetComponent<engine::Animator>();
    if (!animator) Debug::LogError("Passenger " + gameObject()->name + " has no Animator");
    Play("idle1");
    // The pose is kept relative to the parent, so MoveToExit can apply it again under a different
    // stop.
    startPosition = transform()->localPosition();
    startRotation = transform()->localRotation();

    GameManager* setUp = GameManager::Instance();
    const int skins = setUp ? static_cast<int>(setUp->Passengers_BodyTextures.size()) : 0;
    if (skins == 0) {
        Debug::LogError("Passenger " + gameObject()->name + ": no passenger skins to pick from");
        CurrentTextureNumber = 0;
        return;
    }
    // The choice is kept in a member because MoveToSeat puts the same skin on the seated model.
    CurrentTextureNumber = engine::Random::Range(0, skins);
    if (engine::SkinnedMeshRenderer* own = mesh.get()) ApplySkin(own);
}

void PassengerController::ApplySkin(engine::SkinnedMeshRenderer* renderer) const {
    GameManager* setUp = GameManager::Instance();
    if (!setUp) return;
    // A negative number turns into a huge index here and fails the bounds check below.
    const auto index = static_cast<size_t>(CurrentTextureNumber);
    const auto& bodies = setUp->Passengers_BodyTextures;
    const auto& hairs = setUp->Passengers_HairTextures;
    if (index >= bodies.size()) return;
    const auto& materials = renderer->materials();
    if (materials.size() > 0 && materials[0]) materials[0]->SetMainTexture(bodies[index]);
    if (index >= hairs.size()) {
        Debug::LogError("Passenger " + gameObject()->name + ": skin " +
                        std::to_string(CurrentTextureNumber) + " has no hair texture");
        return;
    }
    // The body texture is already set at this point, so a skin without hair still changes the
    // body.
    if (materials.size() > 1 && materials[1]) materials[1]->SetMainTexture(hairs[index]);
}

void PassengerController::Play(const char* state) {
    if (engine::Animator* a = animator.get()) a->Play(state);
}

void PassengerController::BoardBus() {
    // The pending call counts as boarding in IsBoarding, which covers the time before the first
    // step.
    Invoke(&PassengerController::BoardBusInternal, startDelay);
}

bool PassengerController::IsBoarding() const {
    return isMovingToBus || isMovingToSeat || IsInvoking(&PassengerController::BoardBusInternal);
}

void PassengerController::BoardBusInternal() {
    if (!gameObject()->activeSelf() || isInBus) {
        Debug::Log("Passenger " + gameObject()->name +
                   " cannot board: inactive or already in bus.");
        if (LastPassengerAction) {
            RunLastPassengerAction();
            return;
        }
        // Not sent by a stop visit: close the door all the same so the bus is not left frozen.
        GameManager* setUp = GameManager::Instance();
        engine::GameObject* playerBus = setUp ? setUp->playerBus.get() : nullptr;
        BusController* busController =
            playerBus ? playerBus->GetComponent<BusController>() : nullptr;
        if (busController)
            busController->CloseDoorAction();
        else
            Debug::LogError("Passenger " + gameObject()->name + ": no player bus to close");
        return;
    }
    // Set before the routine starts, because MoveToBus tests it first and would otherwise skip the
    // walk.
    isMovingToBus = true;
    Play("Walk");
    StartRoutine(MoveToBus());
}

void PassengerController::RotateTowards(const Vector3& targetPosition) {
    Transform* self = transform();
    // The walk loops call this only while the target is beyond kArrivalDistance, so the direction
    // is not a zero vector.
    const Vector3 direction = (targetPosition - self->position()).normalized();
    // Turns by a share of the remaining angle, so the turn eases out: a speed of 5 and a frame of
    // 0.02 s cover a tenth of it.
    self->SetRotation(engine::Quaternion::Slerp(self->rotation(),
                                                engine::Quaternion::LookRotation(direction),
                                                rotationSpeed * engine::Time::deltaTime()));
}

engine::Routine PassengerController::MoveToBus() {
    if (!busEntrance) Debug::LogError("Passenger " + gameObject()->name + ": no bus entrance");
    // Target and flag are tested again after each frame's wait, and the position is read anew, so
    // the walk follows an entrance that moves.
    while (KeepsWalking(transform(), busEntrance.get(), isMovingToBus)) {
        const Vector3 target = busEntrance->position();
        RotateTowards(target);
        transform()->SetPosition(Vector3::MoveTowards(transform()->position(), target,
                                                      walkSpeed * engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    // The next call sets isMovingToSeat without a frame in between, so IsBoarding does not turn
    // false from one frame to the next.
    isMovingToBus = false;
    OnBusEntranceReached();
}

void PassengerController::OnBusEntranceReached() {
    isMovingToSeat = true;
    StartRoutine(MoveToSeat());
}

engine::Routine PassengerController::MoveToSeat() {
    if (!seatPosition) Debug::LogError("Passenger " + gameObject()->name + ": no seat");
    while (KeepsWalking(transform(), seatPosition.get(), isMovingToSeat)) {
        transform()->SetPosition(Vector3::MoveTowards(transform()->position(),
                                                      seatPosition->position(),
                                                      walkSpeed * engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    isMovingToSeat = false;
    if (Transform* seat = seatPosition.get()) {
        // The seat model is still hidden here; its renderer is found all the same.
        if (auto* seated =
                seat->gameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true))
            ApplySkin(seated);
        seat->gameObject()->SetActive(true);
    }
    // No wait follows, so the figure is hidden, counted and reported within the same frame.
    gameObject()->SetActive(false);
    isInBus = true;
    // Added before the capacity bar is refilled, and the action comes last so that it finds the
    // passenger already seated.
    BusController::passengersInside.emplace_back(this);
    BusController::FillCapacityBar();
    RunLastPassengerAction();
}

void PassengerController::ExitBus(Transform* newParent) {
    if (!isInBus) return;
    gameObject()->SetActive(true);
    if (Transform* seat = seatPosition.get()) seat->gameObject()->SetActive(false);
    Play("Walk");
    isExitingBus = true;
    StartRoutine(MoveToExit(newParent));
}

// The new parent is held as a Ref because the walk spans many frames in which the stop may vanish.
// hadParent tells that case from a null passed on purpose.
engine::Routine PassengerController::MoveToExit(engine::Ref<Transform> newParent) {
    const bool hadParent = static_cast<bool>(newParent);
    if (UIManager* hud = UIManager::Instance())
        hud->TurnOnCoins(kFare);
    else
        Debug::LogError("Passenger " + gameObject()->name + ": no HUD; the fare is lost");
    if (!exitPoint) Debug::LogError("Passenger " + gameObject()->name + ": no bus exit");
    while (KeepsWalking(transform(), exitPoint.get(), isExitingBus)) {
        const Vector3 target = exitPoint->position();
        RotateTowards(target);
        transform()->SetPosition(Vector3::MoveTowards(transform()->position(), target,
                                                      walkSpeed * engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    isExitingBus = false;
    Play("idle1");
    // Stays true during the exit walk, so BoardBusInternal refuses a passenger that is still
    // leaving.
    isInBus = false;
    if (hadParent && !newParent)
        Debug::LogError("Passenger " + gameObject()->name + ": its new stop is gone");
    // The parent has to change first, since the local pose set next is relative to it: the
    // passenger ends up in the same spot of the new stop as it had at its first.
    transform()->SetParent(newParent.get(), false);
    transform()->SetLocalPosition(startPosition);
    transform()->SetLocalRotation(startRotation);
    RunLastPassengerAction();
    BusController::FillCapacityBar();
    if (UIManager* hud = UIManager::Instance()) hud->TurnOffCoins();
}

void PassengerController::RunLastPassengerAction() {
    // Cleared before it runs: the action belongs to one stop visit and may start the next.
    OwnedAction action = std::move(LastPassengerAction);
    LastPassengerAction.reset();
    action.Run("PassengerController: the last passenger's action");
}
