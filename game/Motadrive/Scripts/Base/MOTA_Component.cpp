/*
 * Links a vehicle part to its hub and to the shared settings, each looked up on first use and then
 * cached. Awake triggers the hub lookup, which registers the part through Register and
 * RegisterWith; a part that needs a hub and finds none is disabled.
 */
#include "Motadrive/Scripts/Base/MOTA_Component.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

MOTA_Settings* MOTA_Component::MOTASettings() {
    if (!_MOTASettings) _MOTASettings = MOTA_Settings::Instance();
    return _MOTASettings.get();
}

MOTA_GroundMaterials* MOTA_Component::MOTAGroundMaterials() {
    if (!_MOTAGroundMaterials) _MOTAGroundMaterials = MOTA_GroundMaterials::Instance();
    return _MOTAGroundMaterials.get();
}

MOTA_CarController* MOTA_Component::CarController() {
    if (!_carController) {
        if (MOTA_CarController* found = GetComponentInParent<MOTA_CarController>(true)) {
            _carController = found;
            Register(found, this);
        }
    }
    return _carController.get();
}

// Replaces the cached hub without registering the part there; Initialize does both.
void MOTA_Component::SetCarController(MOTA_CarController* carController) {
    _carController = carController;
}

MOTA_MainComponent* MOTA_Component::Hub() {
    return CarController();
}

void MOTA_Component::Initialize(MOTA_CarController* connectedCarController) {
    _carController = connectedCarController;
    // A null argument empties the cache, so this read searches the parents. A hub found that way
    // registers the part once inside the lookup and again here, which is why RegisterWith must be
    // repeatable.
    Register(CarController(), this);
}

void MOTA_Component::Register(MOTA_CarController* hub, MOTA_Component* component) {
    if (!hub) {
        engine::Debug::LogError(
            "This component named " + ToString() +
            " is missing MOTA_CarController on parent. Be sure this component is child object of "
            "the MOTA_CarController!");
        SetEnabled(false);
        return;
    }
    // Stored before RegisterWith runs, so a part that reads CarController there gets this hub and
    // starts no second lookup.
    _carController = hub;
    if (component) component->RegisterWith(*hub);
}

void MOTA_Component::Awake() {
    if (CarController() || !NeedsCarController()) return;
    engine::Debug::LogError("Couldn't found MOTA_CarController in parent, this component named " +
                            gameObject()->name + " is disabled!");
    SetEnabled(false);
}

void MOTA_Component::OnEnable() {
    Reload();
}

void MOTA_Component::OnDisable() {
    Reload();
}
