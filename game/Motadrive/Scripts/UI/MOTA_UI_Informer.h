#pragma once
#include <string>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

namespace engine {
class CanvasGroup;
class TextBase;
}  // namespace engine

/// Shows the vehicle component's informer messages on the canvas for a few seconds.
class MOTA_UI_Informer : public MOTA_UIComponent {
  public:
    engine::Ref<engine::TextBase> informerText;
    engine::Ref<engine::CanvasGroup> cGroup;
    float timer = 3.0f;  ///< s a message stays
    float time = 0.0f;   ///< s left

    /// The live informer, else the scene's first.
    static MOTA_UI_Informer* Instance();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void OnMessage(const std::string& message);

    static inline engine::Ref<MOTA_UI_Informer> instance_;
};
