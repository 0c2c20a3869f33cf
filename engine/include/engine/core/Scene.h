#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A loaded scene: its roots in creation order. The persistent scene has build index -1
/// and the name "DontDestroyOnLoad".
class Scene {
  public:
    Scene(int buildIndex, std::string name, int handle)
        : buildIndex_(buildIndex), name_(std::move(name)), handle_(handle) {}

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }

  private:
    friend class World;
    friend class Transform;
    friend class GameObject;
    int buildIndex_;
    std::string name_;
    int handle_;
    bool loaded_ = true;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
