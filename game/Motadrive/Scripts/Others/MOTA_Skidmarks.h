#pragma once
#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

/// One skid-mark mesh: a ring of sections rebuilt when it changed.
/// So far only what the facade's cleaning reaches; its own behaviour is still to come.
class MOTA_Skidmarks : public MOTA_GenericComponent {
  public:
    int maxMarks = 1024;  ///< ring size in sections
    int numMarks = 0;     ///< sections added since the last clean
    bool updated = false;
};
