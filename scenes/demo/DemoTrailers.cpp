/*
 * Couples a new trailer to a bus by working back from the hitch point to where the trailer's root
 * must stand.
 */
#include "demo/DemoTrailers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "prefabs/Trailer.h"

#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

using namespace engine;

namespace scenes::demo {

GameObject* CoupleTrailer(MOTA_CarController* bus) {
    if (!bus) return nullptr;
    Transform* t = bus->transform();
    AddTrailerHitch(bus->gameObject(), kCityBusHitch);
    const Vector3 hitch = t->TransformPoint(kCityBusHitch);
    // The kingpin offset is turned to the bus's heading before it is subtracted, so kingpin and
    // hitch coincide at any yaw.
    const Vector3 root = hitch - t->rotation() * kTrailerKingpin;
    GameObject* trailer = Instantiate("Trailer", root, t->rotation());
    if (!trailer) return nullptr;
    trailer->GetComponent<ConfigurableJoint>()->connectedBody = bus->Rigid();
    return trailer;
}

}  // namespace scenes::demo
