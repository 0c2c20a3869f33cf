/*
 * Sets sprites on a row of button images, with both public methods going through one helper that
 * reports a missing image.
 */
#include "_Template/Scripts/SettingButtons.h"

#include <string>

#include "engine/core/Debug.h"

namespace {
void Show(const engine::Ref<engine::Image>& image, int index,
          const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::Image* target = image.get()) {
        target->sprite = sprite;
        return;
    }
    engine::Debug::LogError("SettingButtons: button image " + std::to_string(index) +
                            " is missing");
}
}  // namespace

void SettingButtons::ShowOnAll(const std::shared_ptr<engine::Sprite>& sprite) const {
    // A missing image is logged with its position and the loop goes on to the rest of the row.
    for (int i = 0; i < count(); ++i) Show(buttons[i], i, sprite);
}

void SettingButtons::ShowOn(int index, const std::shared_ptr<engine::Sprite>& sprite) const {
    // A row of three accepts 0 to 2, and an empty row accepts nothing.
    if (index < 0 || index >= count()) {
        engine::Debug::LogError("SettingButtons: no button " + std::to_string(index) + " of " +
                                std::to_string(count()));
        return;
    }
    Show(buttons[index], index, sprite);
}
