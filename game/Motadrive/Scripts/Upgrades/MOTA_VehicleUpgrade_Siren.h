#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"

/// Marks a siren the vehicle can wear; the siren manager shows one of them.
class MOTA_VehicleUpgrade_Siren : public MOTA_Component {};
