/*
 * Brakes vehicles by setting the drag of their bodies while they are in the trigger. OnTriggerStay
 * stores a body's own drag before the first change and then sets a new one from the current speed;
 * OnTriggerExit puts the stored value back and forgets the body.
 */
#include "Motadrive/Scripts/Others/MOTA_SpeedLimiter.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/physics/Rigidbody.h"

#include "Motadrive/Scripts/Others/MOTA_TriggerVehicle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

void MOTA_SpeedLimiter::OnTriggerStay(engine::Collider* other) {
    MOTA_CarController* vehicle = MOTA_TriggerVehicle(other);
    engine::Rigidbody* body = vehicle ? vehicle->Rigid() : nullptr;
    if (!body) return;
    // Drops entries whose body is gone, as no exit may ever come for them.
    std::erase_if(_inside, [](const Inside& entry) { return !entry.body; });
    const auto entry = std::find_if(_inside.begin(), _inside.end(),
                                    [&](const Inside& e) { return e.body == body; });
    // Stored only once per body: on later calls the drag read here would already be the limiter's.
    // A speed of 50 gives a drag of 1, a speed of 100 gives 2.
    if (entry == _inside.end()) _inside.push_back({body, body->drag()});
    if (defaultDrag == -1.0f) defaultDrag = body->drag();
    // By the speed's size: a vehicle backing through is braked too, never pushed.
    body->SetDrag(engine::Mathf::Abs(vehicle->speed) * 0.02f);
}

void MOTA_SpeedLimiter::OnTriggerExit(engine::Collider* other) {
    MOTA_CarController* vehicle = MOTA_TriggerVehicle(other);
    engine::Rigidbody* body = vehicle ? vehicle->Rigid() : nullptr;
    if (!body) return;
    const auto entry = std::find_if(_inside.begin(), _inside.end(),
                                    [&](const Inside& e) { return e.body == body; });
    // A body without an entry has nothing to restore, so its drag stays as it is.
    if (entry == _inside.end()) return;
    body->SetDrag(entry->drag);
    _inside.erase(entry);
}
