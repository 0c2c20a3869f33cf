/*
 * Announces each zone through two static events as it is enabled and disabled, passing the zone
 * itself, so that a listener such as FLW_SceneManager can keep its list current without searching
 * the scene again.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

/// A point the spawner keeps its cars away from, within `radius`.
class FLW_DontSpawnAround : public engine::Behaviour {
  public:
    using onDontSpawnAroundSpawned = engine::Event<FLW_DontSpawnAround*>;
    using onDontSpawnAroundDisabled = engine::Event<FLW_DontSpawnAround*>;

    float radius = 25.0f;  ///< m

    static inline onDontSpawnAroundSpawned OnDontSpawnAroundSpawned;
    static inline onDontSpawnAroundDisabled OnDontSpawnAroundDisabled;

    void OnEnable() override { OnDontSpawnAroundSpawned.Invoke(this); }
    void OnDisable() override { OnDontSpawnAroundDisabled.Invoke(this); }
};
