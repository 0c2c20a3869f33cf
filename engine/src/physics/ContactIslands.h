#pragma once
#include <btBulletDynamicsCommon.h>

namespace engine::detail {

/// A dynamics world whose islands join bodies that touch (a contact point within the contact
/// distance) or share a joint, not bodies whose broadphase boxes merely overlap: a car resting
/// in a queue sleeps while the car behind it still creeps up, and wakes when it is touched.
class ContactIslandsWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  protected:
    void calculateSimulationIslands() override;
};

}  // namespace engine::detail
