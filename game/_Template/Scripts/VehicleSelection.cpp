#include "_Template/Scripts/VehicleSelection.h"

engine::Ref<VehicleSelection> VehicleSelection::Instance;
