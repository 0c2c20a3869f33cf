#pragma once
#include <vector>

#include "Scripts/Level.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// The older way of starting a level: shows only the level and the bus that the older store
/// names as current, with the bus at the level's start point.
class LevelManager : public engine::Behaviour {
  public:
    std::vector<engine::Ref<Level>> allLevels;
    std::vector<engine::Ref<engine::GameObject>> allBuses;  ///< by bus number

    void Start() override;
    void Init();
};
