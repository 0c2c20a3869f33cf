#pragma once
#include <memory>
#include <string>

#include "_Template/Scripts/LevelSoftData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// One level as the gameplay scene holds it: its definition, its object and its start point.
struct LevelData {
    std::string name;  ///< the entry's label for whoever authors the scene
    std::shared_ptr<const LevelSoftData> lvlSoftData;
    engine::Ref<engine::GameObject> lvlObject;      ///< inactive until the level starts
    engine::Ref<engine::Transform> playerPosition;  ///< where the bus starts, and its heading
};
