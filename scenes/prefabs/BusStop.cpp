#include "prefabs/BusStop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "prefabs/Passenger.h"
#include "prefabs/Scenery.h"

#include "Scripts/PassengerController.h"
#include "Scripts/Stop.h"

using namespace engine;

namespace scenes {

namespace {

const Color kShelter{0.35f, 0.55f, 0.75f, 1.0f};
const Color kPost{0.3f, 0.3f, 0.32f, 1.0f};
const Color kArch{0.9f, 0.5f, 0.1f, 1.0f};

constexpr float kKerbX = 4.2f;      ///< m from the road's centre line to the waiting line
constexpr float kQueueStep = 1.1f;  ///< m between waiting passengers
constexpr int kIgnoreRaycast = 2;   ///< the layer raycasts skip by default

/// A trigger volume the bus's body passes through: 4 m wide, 3 m high, `length` long. It lies
/// in the traffic lane, so it is kept out of the traffic's rays: a car would wait before it
/// for good.
BoxCollider* AddTrigger(GameObject* object, float length) {
    object->SetLayer(kIgnoreRaycast);
    auto* box = object->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetCenter({0.0f, 1.5f, 0.0f});
    box->SetSize({4.0f, 3.0f, length});
    return box;
}

}  // namespace

Stop* BuildBusStop(const BusStopSpec& spec, Transform* parent) {
    GameObject* group = GameObject::Create(spec.name, parent);
    group->transform()->SetLocalPosition(spec.position);

    GameObject* trigger = GameObject::Create(spec.name + "_Trigger", group->transform());
    trigger->SetTag(spec.tag);
    AddTrigger(trigger, 4.0f);
    auto* stop = trigger->AddComponent<Stop>();

    MakeBlock("Roof", group->transform(), {kKerbX + 1.2f, 2.6f, 0.0f}, {1.8f, 0.1f, 4.5f},
              kShelter);
    MakeBlock("Back", group->transform(), {kKerbX + 2.0f, 1.3f, 0.0f}, {0.08f, 2.5f, 4.5f},
              kShelter);
    for (float z : {-2.1f, 2.1f})
        MakeBlock("Post", group->transform(), {kKerbX + 0.4f, 1.3f, z}, {0.1f, 2.6f, 0.1f}, kPost);

    for (int i = 0; i < spec.waiting; ++i) {
        PassengerController* passenger =
            BuildPassenger(spec.name + "_Passenger" + std::to_string(i), group->transform());
        const float along = (static_cast<float>(i) - static_cast<float>(spec.waiting - 1) * 0.5f);
        passenger->transform()->SetLocalPosition({kKerbX, 0.0f, along * kQueueStep});
        passenger->transform()->SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
        stop->passengers.emplace_back(passenger);
    }
    return stop;
}

GameObject* BuildEndPoint(const std::string& name, const Vector3& position, Transform* parent) {
    GameObject* end = GameObject::Create(name, parent);
    end->transform()->SetLocalPosition(position);
    end->SetTag("EndPoint");
    AddTrigger(end, 2.0f);
    for (float x : {-4.0f, 4.0f})
        MakeBlock("Pillar", end->transform(), {x, 2.5f, 0.0f}, {0.4f, 5.0f, 0.4f}, kArch);
    MakeBlock("Banner", end->transform(), {0.0f, 5.0f, 0.0f}, {8.4f, 0.8f, 0.4f}, kArch);
    return end;
}

}  // namespace scenes
