#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"

/// A body part hanging on the vehicle by a joint.
/// So far only what the damage part's repair reaches; its own behaviour is still to come.
class MOTA_DetachablePart : public MOTA_Component {
  public:
    /// Puts the part back as it was authored.
    void OnRepair() {}
};
