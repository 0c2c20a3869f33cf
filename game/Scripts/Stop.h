#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PassengerController;

/// A bus stop: sits on the stop's trigger object and lists who waits there.
class Stop : public engine::Behaviour {
  public:
    /// In boarding order.
    std::vector<engine::Ref<PassengerController>> passengers;
};
