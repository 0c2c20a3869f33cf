#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

/// Progress of an asynchronous scene load; the scene is built at the start of a frame once
/// activation is allowed.
class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    /// Called once when the load is done.
    std::function<void()> completed;

  private:
    friend class World;
    float progress_ = 0.0f;
    bool done_ = false;
};

/// Scenes registered by build index and name, loaded at the start of the next frame.
class SceneManager {
  public:
    using Builder = std::function<void()>;

    /// Registers a scene builder with the current world.
    static void AddScene(int buildIndex, std::string name, Builder build);
    static int sceneCountInBuildSettings();

    /// Deferred to the start of the next frame; the old scene is unloaded first (every
    /// object disabled, then destroyed). An unknown index is an error line and nothing.
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    /// Null, after the error line, for a scene that is not registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    static Scene* GetActiveScene();
    static Scene* persistentScene();

    static Event<Scene*, LoadSceneMode>& sceneLoaded();
    static Event<Scene*, Scene*>& activeSceneChanged();

  private:
    /// The build index registered under `name`, or -1 after the error line.
    static int BuildIndexOf(std::string_view name);
};

}  // namespace engine
