#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// The menus' coin-pack store. Only the pack index that the profile's video count reads is
/// here yet.
class StoreHandler : public engine::Behaviour {
  public:
    static engine::Ref<StoreHandler> Instance;
    int packIndex = 0;  ///< the pack chosen last

    void Awake() override;
};
