#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"

/// The vehicle's sounds; the hub forwards collisions and tyre deflation to it.
/// So far only what the hub reaches; its own behaviour is still to come.
class MOTA_Audio : public MOTA_Component {
  public:
    void OnCollision(const engine::Collision& collision) {}
    void DeflateWheel() {}
    void InflateWheel() {}
    void RegisterWith(MOTA_MainComponent& hub) override;
    void Reload() override {}
};
