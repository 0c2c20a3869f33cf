#include "gameplay/PlayerBuses.h"

#include <iterator>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include "Flowtide/Scripts/FLW_DontSpawnAround.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"

using namespace engine;

namespace scenes::gameplay {

namespace {

/// The garage's buses by bus index: the cheap one is light and lively, the dear ones carry
/// more torque for their weight and rev higher.
struct PlayerBus {
    const char* name;
    Color paint;   ///< matches the garage's showroom
    float mass;    ///< kg
    float torque;  ///< N·m at the peak
    float maxRpm;  ///< rpm
};
const PlayerBus kPlayerBuses[] = {
    {"City Runner", {0.95f, 0.75f, 0.1f, 1.0f}, 11000.0f, 1200.0f, 2600.0f},
    {"Metro Link", {0.2f, 0.55f, 0.9f, 1.0f}, 12000.0f, 1500.0f, 2700.0f},
    {"Coach Liner", {0.85f, 0.2f, 0.2f, 1.0f}, 13500.0f, 1900.0f, 2800.0f},
    {"Night Owl", {0.35f, 0.3f, 0.45f, 1.0f}, 12500.0f, 2100.0f, 3000.0f},
};

}  // namespace

int PlayerBusCount() {
    return static_cast<int>(std::size(kPlayerBuses));
}

void OutfitPlayerBus(GameObject* bus, int index) {
    if (!bus) return;
    if (index < 0 || index >= PlayerBusCount()) {
        Debug::LogError("Player bus " + std::to_string(index) + " is not in the garage");
        return;
    }
    const PlayerBus& spec = kPlayerBuses[index];
    bus->name = spec.name;
    if (auto* body = bus->GetComponent<Rigidbody>()) body->SetMass(spec.mass);
    if (auto* engine = bus->GetComponentInChildren<MOTA_Engine>()) {
        engine->maximumTorqueAsNM = spec.torque;
        engine->maxEngineRPM = spec.maxRpm;
    }
    if (Transform* shell = bus->transform()->Find("Body"))
        if (auto* renderer = shell->gameObject()->GetComponent<MeshRenderer>())
            renderer->material()->SetColor(spec.paint);
    // The traffic spawner puts its cars on the lanes round the player, and the bus stands on one.
    bus->AddComponent<FLW_DontSpawnAround>();
}

}  // namespace scenes::gameplay
