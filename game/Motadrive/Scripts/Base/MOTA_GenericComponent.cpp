/*
 * Fetches the shared settings and ground materials from their singletons on first use and keeps
 * references to them; an empty reference is looked up again on the next read.
 */
#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"

MOTA_Settings* MOTA_GenericComponent::MOTASettings() {
    if (!_MOTASettings) _MOTASettings = MOTA_Settings::Instance();
    return _MOTASettings.get();
}

MOTA_GroundMaterials* MOTA_GenericComponent::MOTAGroundMaterials() {
    if (!_MOTAGroundMaterials) _MOTAGroundMaterials = MOTA_GroundMaterials::Instance();
    return _MOTAGroundMaterials.get();
}
