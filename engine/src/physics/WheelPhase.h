#pragma once
// The wheel phase of a step runs in two halves: every vehicle is solved on its own (on worker
// threads when the world allows it), then what the solutions ask of the bodies and the log is
// applied on the stepping thread in vehicle order, so the figures never depend on the threads.
#include <btBulletDynamicsCommon.h>

#include <cstddef>

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

/// What one wheel's solution asks for.
struct WheelOutcome {
    btVector3 force{0, 0, 0};  ///< N on the vehicle at `at`; a dynamic ground takes the reverse
    btVector3 at{0, 0, 0};     ///< m, world
    Rigidbody* groundBody = nullptr;
    Collider* ground = nullptr;  ///< what the wheel's hit records
    bool push = false;
    bool recordGround = false;
    bool reportBadInput = false;
    bool reportBadForce = false;
};

/// A vehicle and where its wheels' outcomes start.
struct WheelJob {
    Rigidbody* body = nullptr;
    std::size_t first = 0;
};

}  // namespace engine::detail
