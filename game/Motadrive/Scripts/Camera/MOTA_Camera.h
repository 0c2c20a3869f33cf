#pragma once
#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

class MOTA_CarController;

/// The player camera rig; the scene manager points it at the player vehicle.
/// So far only what the scene manager reaches; its own behaviour is still to come.
class MOTA_Camera : public MOTA_GenericComponent {
  public:
    void SetTarget(MOTA_CarController* player) {}
    void RemoveTarget() {}
    void ChangeCamera() {}
};
