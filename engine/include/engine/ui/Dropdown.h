#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"

namespace engine {

class GameObject;
class Image;
class TextBase;

/// Picks one of its options. A click opens a list of the options over everything, with a
/// blocker behind it that closes it; picking an entry sets the value and closes it. The
/// value is an option index, always within the options (0 while there are none).
/// onValueChanged runs with the new index whenever it changes, by pick or by code;
/// SetValueWithoutNotify changes it (and the caption) silently.
class Dropdown : public Selectable, public IPointerClickHandler {
  public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    std::vector<OptionData> options;
    Event<int> onValueChanged;
    /// Show the chosen option.
    Ref<TextBase> captionText;
    Ref<Image> captionImage;
    /// px of one entry of the open list.
    float itemHeight = 40.0f;

    int value() const { return value_; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    /// Writes the chosen option into the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.get() != nullptr; }
    /// The open list's entry objects, in option order (empty while closed).
    const std::vector<Ref<GameObject>>& items() const { return items_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;

  private:
    void Set(int index, bool notify);
    void OnItemPicked(int index);

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    std::vector<Ref<GameObject>> items_;
};

}  // namespace engine
