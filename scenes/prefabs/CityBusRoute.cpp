/*
 * Turns a plain city bus into one that can serve the route. The door, the two kerb points, the
 * seated figures and the stop camera are built as children of the bus, and each is stored on a
 * single BusController. The registered prefab builder makes the bus first and then passes it
 * through that step with twenty seats. The door's animation controller is created once and shared
 * by the buses.
 */
#include "prefabs/CityBusRoute.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/render/Camera.h"
#include "prefabs/CityBus.h"
#include "prefabs/Passenger.h"
#include "prefabs/Scenery.h"

#include "Scripts/BusController.h"

using namespace engine;

namespace scenes {

namespace {

constexpr int kSeats = 20;
constexpr float kDoorZ = 4.6f;        ///< m ahead of the root: the front door
constexpr float kSideX = 1.3f;        ///< m: the bus's right side
constexpr float kGroundY = -0.2f;     ///< m below the root: the road when the bus stands
constexpr float kSeatY = 0.75f;       ///< m above the root: the seat cushions
constexpr float kDoorTravel = 1.15f;  ///< m the door leaf slides back
constexpr float kDoorTime = 1.0f;     ///< s

/// "Closed" (the default), "Open" and "Close", all sliding the "Panel" child along the side.
std::shared_ptr<AnimatorController> DoorMoves() {
    // Created on the first call and kept, so a change to a clip or state here shows on every door
    // that uses it.
    static const std::shared_ptr<AnimatorController> controller = [] {
        auto moves = std::make_shared<AnimatorController>();
        moves->name = "BusDoor";
        // Both keys are zero, so this state holds the panel shut and does not move it.
        auto closed = AnimationClip::Create("Closed", kDoorTime);
        closed->SetCurve("Panel", AnimatedProperty::LocalPositionZ,
                         AnimationCurve{{0.0f, 0.0f}, {kDoorTime, 0.0f}});
        // Slides from 0 to -1.15 m along z, towards the rear. The panel is 1.1 m long, so when
        // open it spans -1.70 to -0.60 and clears the doorway, which begins at -0.55.
        auto open = AnimationClip::Create("Open", kDoorTime);
        open->SetCurve("Panel", AnimatedProperty::LocalPositionZ,
                       AnimationCurve{{0.0f, 0.0f}, {kDoorTime, -kDoorTravel}});
        // Starts from the open position, so playing it on a shut door would make the panel jump
        // open first.
        auto close = AnimationClip::Create("Close", kDoorTime);
        close->SetCurve("Panel", AnimatedProperty::LocalPositionZ,
                        AnimationCurve{{0.0f, -kDoorTravel}, {kDoorTime, 0.0f}});
        moves->AddState("Closed", closed);
        moves->AddState("Open", open);
        moves->AddState("Close", close);
        return moves;
    }();
    return controller;
}

Transform* Point(const char* name, Transform* bus, const Vector3& local) {
    Transform* point = GameObject::Create(name, bus)->transform();
    point->SetLocalPosition(local);
    return point;
}

Camera* AddCamera(const char* name, Transform* bus, const Vector3& local, const Vector3& euler,
                  float depth) {
    GameObject* object = GameObject::Create(name, bus);
    object->transform()->SetLocalPosition(local);
    object->transform()->SetLocalEulerAngles(euler);
    auto* camera = object->AddComponent<Camera>();
    camera->depth = depth;
    return camera;
}

}  // namespace

BusController* AddBusRouteParts(GameObject* bus, int seats) {
    Transform* root = bus->transform();
    auto* controller = bus->AddComponent<BusController>();

    GameObject* door = GameObject::Create("BusDoor", root);
    door->transform()->SetLocalPosition({kSideX, 1.45f, kDoorZ});
    // The name must stay "Panel", because the clips find the child by it, and its zero position is
    // the shut pose. At 0.08 m thick it reaches x = 1.34, just proud of the body side at 1.275.
    MakeBlock("Panel", door->transform(), {}, {0.08f, 2.2f, 1.1f}, {0.15f, 0.2f, 0.25f, 1.0f});
    door->AddComponent<Animator>()->SetController(DoorMoves());
    controller->BusDoor = door;

    // Both points lie at road height 0.9 m out from the side, the exit 1.6 m behind the entrance.
    controller->busEntrance = Point("Entrance", root, {kSideX + 0.9f, kGroundY, kDoorZ});
    controller->busExit = Point("Exit", root, {kSideX + 0.9f, kGroundY, kDoorZ - 1.6f});

    for (int i = 0; i < seats; ++i) {
        GameObject* seat = BuildSeatedPassenger("Seat" + std::to_string(i), root);
        // Even seats go left and odd seats right. Integer division gives both the same row: seats
        // 0 and 1 are at z = 3.0, seats 18 and 19 in row 9 at 3.0 - 7.2 = -4.2.
        const float x = i % 2 == 0 ? -0.6f : 0.6f;
        seat->transform()->SetLocalPosition({x, kSeatY, 3.0f - 0.8f * static_cast<float>(i / 2)});
        // Appended in seat order, so the list index equals the number in the seat's name.
        controller->PassengersOnSeat.emplace_back(seat);
    }

    // Ahead of the door on the kerb side, looking back at it past the stop's shelter.
    Camera* stopCamera = AddCamera("StopCamera", root, {kSideX + 8.0f, 3.0f, kDoorZ + 7.0f},
                                   {12.0f, -130.0f, 0.0f}, 1.0f);
    // The camera's object starts inactive and has to be activated before the stop can be seen
    // through it.
    stopCamera->gameObject()->SetActive(false);
    controller->cinematicCamera = stopCamera;
    return controller;
}

GameObject* BuildCityBusRoute() {
    GameObject* bus = BuildCityBus();
    AddBusRouteParts(bus, kSeats);
    return bus;
}

void RegisterCityBusRoutePrefab() {
    Prefab::Register("CityBusRoute", BuildCityBusRoute);
}

}  // namespace scenes
