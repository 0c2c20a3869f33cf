#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"

/// Ground, rim and impact particles; the hub forwards collisions to it.
/// So far only what the hub reaches; its own behaviour is still to come.
class MOTA_Particles : public MOTA_Component {
  public:
    void RegisterWith(MOTA_MainComponent& hub) override;
    void OnCollision(const engine::Collision& collision) {}
    void OnCollisionStay(const engine::Collision& collision) override {}
    void OnCollisionExit(const engine::Collision& collision) override {}
};
