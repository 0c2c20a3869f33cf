#pragma once

namespace engine {
class Behaviour;
}

/// The customisation loadout: refreshed from any scripted component that changed it.
class IMOTA_LoadoutComponent {
  public:
    virtual ~IMOTA_LoadoutComponent() = default;
    virtual void UpdateLoadout(engine::Behaviour* component) = 0;
};
