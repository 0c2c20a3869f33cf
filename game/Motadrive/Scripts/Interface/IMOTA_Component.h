#pragma once

class MOTA_CarController;

/// Every vehicle part: the hub hands itself over when it wakes.
class IMOTA_Component {
  public:
    virtual ~IMOTA_Component() = default;
    virtual void Initialize(MOTA_CarController* connectedCarController) = 0;
};
