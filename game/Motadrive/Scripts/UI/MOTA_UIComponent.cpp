/*
 * Looks up the shared settings on first request and keeps the reference per widget.
 */
#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"

MOTA_Settings* MOTA_UIComponent::MOTASettings() {
    if (!_MOTASettings) _MOTASettings = MOTA_Settings::Instance();
    return _MOTASettings.get();
}
