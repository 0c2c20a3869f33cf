#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

/// The images of one row of settings buttons, one image per button, in button order.
struct SettingButtons {
    std::vector<engine::Ref<engine::Image>> buttons;

    int count() const { return static_cast<int>(buttons.size()); }
    /// Every image of the row shows `sprite`; destroyed images are skipped with an error line.
    void ShowOnAll(const std::shared_ptr<engine::Sprite>& sprite) const;
    /// Image `index` shows `sprite`; an index outside the row or a destroyed image is an
    /// error line and nothing.
    void ShowOn(int index, const std::shared_ptr<engine::Sprite>& sprite) const;
};
