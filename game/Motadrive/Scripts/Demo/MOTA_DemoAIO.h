#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

namespace engine {
class AsyncOperation;
class GameObject;
}  // namespace engine

/// The demo menu, kept across scene loads, one per run: it loads the demo scenes by their
/// paths behind a loading panel, and shows its demo list and credits in the hub and only its
/// back button elsewhere.
class MOTA_DemoAIO : public MOTA_GenericComponent {
  public:
    engine::Ref<engine::GameObject> loading;  ///< shown while a demo scene loads
    engine::Ref<engine::GameObject> content;  ///< the demo list, shown in the hub
    engine::Ref<engine::GameObject> credits;  ///< shown in the hub
    engine::Ref<engine::GameObject> back;     ///< back to the hub, shown in the demos

    /// The live menu, else the scene's first.
    static MOTA_DemoAIO* Instance();

    void Awake() override;

    /// Loads the scene at the path `sceneIndex`; a path no scene is registered under is an
    /// error line and leaves the menu as it is.
    void LoadScene(const std::string& sceneIndex);

  private:
    static engine::Ref<MOTA_DemoAIO> instance;
    std::shared_ptr<engine::AsyncOperation> _load;
};
