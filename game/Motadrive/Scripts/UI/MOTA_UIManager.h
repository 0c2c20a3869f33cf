#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

/// The vehicle component's canvas: dashboard and mobile controls of the player vehicle.
/// So far only what the scene manager and the customisation station reach; its own behaviour
/// is still to come.
class MOTA_UIManager : public MOTA_UIComponent {
  public:
    /// The customisation panel, shown by the customisation station.
    engine::Ref<engine::GameObject> customization;
};
