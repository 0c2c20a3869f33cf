#pragma once
// The wheel phase of a step runs in two halves: every vehicle is solved on its own (on worker
// threads when the world allows it) and pushes its own body, then what the solutions ask of
// ground bodies and the log is applied on the stepping thread in vehicle order, so the figures
// never depend on the threads.
#include <btBulletDynamicsCommon.h>

#include <cstddef>

#include "TyreModel.h"
#include "engine/core/Quaternion.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

/// What a wheel's cast found, and what its solution reads of it.
struct WheelContact {
    bool valid = false;  ///< inputs usable this step
    bool grounded = false;
    Quaternion rotation;  ///< of the wheel object
    btVector3 mount{0, 0, 0}, up{0, 1, 0}, point{0, 0, 0}, normal{0, 1, 0};
    btVector3 start{0, 0, 0};  ///< of the suspension cast
    float length = 0.0f;       ///< m of the cast
    float compression = 0.0f;  ///< m
    float penetration = 0.0f;  ///< m the wheel sits below its full compression
    Collider* ground = nullptr;
    Rigidbody* groundBody = nullptr;
    float sprung = 0.0f;  ///< kg of the body this wheel carries
    // Of a wheel that drives its body this step:
    bool drives = false;
    bool pushesGround = false;  ///< the ground is a dynamic body and takes the reaction
    float load = 0.0f;          ///< N along `up`
    btVector3 forward{0, 0, 1}, side{1, 0, 0};  ///< of the tyre on the ground
    Tyre tyre;
};

/// What one wheel's solution asks of the stepping thread.
struct WheelOutcome {
    Rigidbody* groundBody = nullptr;  ///< a dynamic ground that takes the reverse of `force`
    btVector3 force{0, 0, 0};         ///< N the wheel put on its vehicle at `at`
    btVector3 at{0, 0, 0};            ///< m, world
    bool reportBadInput = false;
    bool reportBadForce = false;
};

/// A vehicle and where its wheels' outcomes start.
struct WheelJob {
    Rigidbody* body = nullptr;
    std::size_t first = 0;
};

}  // namespace engine::detail
