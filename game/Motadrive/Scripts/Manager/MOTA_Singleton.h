#pragma once
#include "engine/core/SceneSingleton.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

/// A scene singleton of the vehicle component (the engine's scene-singleton rule).
template <class T>
class MOTA_Singleton : public MOTA_GenericComponent {
  public:
    static T* Instance() { return engine::SceneSingleton<T>::Get(); }

    /// The instance that Instance() has found or made and that still lives; none otherwise.
    /// Never searches or creates, for readers that must not bring a singleton into a scene.
    static T* Live() { return engine::SceneSingleton<T>::Live(); }
};
