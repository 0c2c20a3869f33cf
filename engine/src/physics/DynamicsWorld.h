#pragma once
#include <btBulletDynamicsCommon.h>

namespace engine::detail {

/// Bullet's dynamics world as the physics world steps it:
/// - Islands join bodies that touch (a contact point within the contact distance) or share a
///   joint, not bodies whose broadphase boxes merely overlap: a car resting in a queue sleeps
///   while the car behind it still creeps up, and wakes when it is touched.
/// - The passes that treat each moving body on its own (damping and the predicted pose before
///   the collisions, the new pose after the solver) run on `threads` threads, the stepping
///   thread among them. Each body is treated as it is on one thread, so the poses come out the
///   same whatever the count.
class DynamicsWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    int threads = 1;  ///< the physics world's step threads

  protected:
    void calculateSimulationIslands() override;  // ContactIslands.cpp
    void predictUnconstraintMotion(btScalar timeStep) override;
    void createPredictiveContacts(btScalar timeStep) override;
    void integrateTransforms(btScalar timeStep) override;

  private:
    /// Calls pass(body) for every body that is not static, on up to `threads` threads.
    template <class Pass>
    void ForEachMovingBody(const Pass& pass);
};

}  // namespace engine::detail
