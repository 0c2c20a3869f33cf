#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"

/// Health, mesh deformation and repair of the vehicle; the hub forwards collisions to it.
/// So far only what the hub and the facade reach; its own behaviour is still to come.
class MOTA_Damage : public MOTA_Component {
  public:
    bool repairNow = false;
    float maxHealth = 100.0f;    ///< health points
    float currentHealth = 0.0f;  ///< health points, [0, maxHealth]

    void RegisterWith(MOTA_MainComponent& hub) override;
    void OnCollisionEnter(const engine::Collision& collision) override {}
};
