#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

/// A scene singleton of the traffic component (the engine's scene-singleton rule).
template <class T>
class FLW_Singleton : public engine::Behaviour {
  public:
    static T* Instance() { return engine::SceneSingleton<T>::Get(); }
};
