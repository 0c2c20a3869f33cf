#pragma once

namespace engine {
class Collider;
}

class MOTA_CarController;

/// How every world trigger recognises a vehicle: the hub among the parents of the collider that
/// touched it, the collider's own object included; none for anything else.
MOTA_CarController* MOTA_TriggerVehicle(const engine::Collider* other);
