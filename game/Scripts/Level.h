#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// One level of the older level loader: where the bus starts and the level's root.
class Level : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> startPosition;
    engine::Ref<engine::Transform> endPosition;  ///< authored; nothing reads it
    engine::Ref<engine::GameObject> levelObject;
};
