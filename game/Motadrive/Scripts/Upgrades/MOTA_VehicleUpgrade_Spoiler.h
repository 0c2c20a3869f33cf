#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"

namespace engine {
class MeshRenderer;
}

/// One spoiler the vehicle can wear; slot `index` of its renderer takes the body paint.
class MOTA_VehicleUpgrade_Spoiler : public MOTA_Component {
  public:
    engine::Ref<engine::MeshRenderer> bodyRenderer;
    int index = -1;                 ///< material slot painted; -1 none
    std::string id = "_BaseColor";  ///< colour property painted

    void UpdatePaint(engine::Color color);
};
