#pragma once
#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

/// Marks a vehicle's light box; it has no behaviour of its own.
class MOTA_LightBox : public MOTA_GenericComponent {};
