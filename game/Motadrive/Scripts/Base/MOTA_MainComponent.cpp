/*
 * Gives the hub cached access to the shared settings, its controller and its rigid body. Each
 * getter fills an empty cache on read, so setting null does not detach anything for good: the next
 * read looks it up again.
 */
#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

using namespace engine;

MOTA_Settings* MOTA_MainComponent::MOTASettings() {
    if (!_MOTASettings) _MOTASettings = MOTA_Settings::Instance();
    return _MOTASettings.get();
}

MOTA_GroundMaterials* MOTA_MainComponent::MOTAGroundMaterials() {
    if (!_MOTAGroundMaterials) _MOTAGroundMaterials = MOTA_GroundMaterials::Instance();
    return _MOTAGroundMaterials.get();
}

// Looks on the hub's own object, whereas a part's CarController getter also searches the parents.
MOTA_CarController* MOTA_MainComponent::CarController() {
    if (!_carController) _carController = GetComponent<MOTA_CarController>();
    return _carController.get();
}

void MOTA_MainComponent::SetCarController(MOTA_CarController* value) {
    _carController = value;
}

Rigidbody* MOTA_MainComponent::Rigid() {
    if (!_rigid) _rigid = GetComponent<Rigidbody>();
    return _rigid.get();
}

void MOTA_MainComponent::SetRigid(Rigidbody* value) {
    _rigid = value;
}
