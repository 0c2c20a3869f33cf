#pragma once
#include <vector>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

namespace engine {
class Rigidbody;
}

/// Brakes a vehicle in its trigger through air drag that grows with its speed, and gives each
/// vehicle its own drag back when it leaves.
class MOTA_SpeedLimiter : public MOTA_GenericComponent {
  public:
    /// 1/s, the drag of the first vehicle before it entered; -1 until one has.
    float defaultDrag = -1.0f;

    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

  private:
    struct Inside {
        engine::Ref<engine::Rigidbody> body;
        float drag;  ///< 1/s, the body's own before it entered
    };
    /// The vehicles inside with their own drag, so none leaves with another's.
    std::vector<Inside> _inside;
};
