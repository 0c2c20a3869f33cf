#include "Motadrive/Scripts/Vehicle/MOTA_Axles.h"

#include "engine/core/GameObject.h"

#include "Motadrive/Scripts/Vehicle/MOTA_Axle.h"

MOTA_Axles::AxleList& MOTA_Axles::Axles() {
    if (_axles.empty()) {
        for (MOTA_Axle* axle : GetComponentsInChildren<MOTA_Axle>(true)) _axles.emplace_back(axle);
    }
    return _axles;
}
