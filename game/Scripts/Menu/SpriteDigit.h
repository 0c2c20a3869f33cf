#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

enum class SpriteDigitAlignment : int { LEFT = 0, RIGHT = 1, CENTER = 2 };

/// A number drawn with one digit sprite per slot, aligned left, right or centred.
class SpriteDigit : public engine::Behaviour {
  public:
    SpriteDigitAlignment Alignment = SpriteDigitAlignment::LEFT;
    std::vector<std::shared_ptr<engine::Sprite>> DigitSprites;  ///< by digit 0 … 9
    std::vector<engine::Ref<engine::Image>> DigitImage;         ///< the slots, left to right
    bool HideIfZero = true;
    std::vector<int> digits;  ///< one per slot
    engine::Ref<engine::Transform> cachedTransform;
    engine::Vector3 basePosition;
    float digitSpriteWidth = 0.0f;  ///< px
    engine::Vector3 rightVector{1.0f, 0.0f, 0.0f};

    void Awake() override;

    void DisplayNumber(int number);

  private:
    void ShowDigit(int slot, int digit);
    void HideSlot(int slot);
};
