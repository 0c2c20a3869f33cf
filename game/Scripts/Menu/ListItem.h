#pragma once
#include <memory>

#include "_Template/Scripts/DataManager.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

/// One pooled button of the level list: the level number, a lock on levels not yet open and
/// a highlight tween on the selected level.
class ListItem : public engine::Behaviour {
  public:
    static engine::Ref<ListItem> Instance;  ///< the last item that woke

    engine::Ref<engine::TweenAnimation> highlightTween;  ///< may be absent
    engine::Ref<engine::TextBase> levelNumber;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::GameObject> lockImage;
    engine::Ref<engine::Image> SelectedLevelEffect;
    std::shared_ptr<engine::Sprite> normalSprite;
    std::shared_ptr<engine::Sprite> selectedSprite;
    engine::Ref<DataManager> dataManager;
    int entryIndex = 0;  ///< the entry shown now, 0-based

    void Awake() override;

    void UpdateContent(int index);
    void SelectLevel();
    void ActivateBtn();
    bool IsLocked(int index) const;

  private:
    void PlayHighlight(bool play);
};
