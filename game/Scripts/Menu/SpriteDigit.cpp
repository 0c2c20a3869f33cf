/*
 * Splits a number into decimal digits and shows each through one image slot, hiding the slots left
 * over. Awake records the resting position and the first slot's width, which DisplayNumber needs
 * for centring.
 */
#include "Scripts/Menu/SpriteDigit.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void SpriteDigit::Awake() {
    digits.assign(DigitImage.size(), 0);
    cachedTransform = transform();
    basePosition = transform()->localPosition();
    if (!DigitImage.empty() && DigitImage[0])
        digitSpriteWidth = DigitImage[0]->rectTransform()->rect().width;
}

void SpriteDigit::ShowDigit(int slot, int digit) {
    engine::Image* image = DigitImage[slot].get();
    if (!image) return;
    if (digit >= 0 && digit < static_cast<int>(DigitSprites.size()))
        image->sprite = DigitSprites[digit];
    else
        engine::Debug::LogError("SpriteDigit: no sprite for the digit " + std::to_string(digit));
    image->gameObject()->SetActive(true);
}

void SpriteDigit::HideSlot(int slot) {
    if (engine::Image* image = DigitImage[slot].get()) image->gameObject()->SetActive(false);
}

void SpriteDigit::DisplayNumber(int number) {
    engine::Debug::Log("number " + std::to_string(number));
    const int slots = static_cast<int>(DigitImage.size());
    // Slots added after waking still get a digit entry.
    if (static_cast<int>(digits.size()) < slots) digits.resize(slots, 0);
    int k = 0;
    // Digits are stored lowest first, so 123 becomes 3, 2, 1 and the drawing loops read them
    // backwards. Zero and negative numbers yield no digits.
    for (int value = number; value > 0 && k < slots; value /= 10) digits[k++] = value % 10;
    if (k == 0 && !HideIfZero && slots > 0) {
        digits[0] = 0;
        k = 1;
    }
    if (Alignment == SpriteDigitAlignment::RIGHT) {
        for (int s = 0; s < slots - k; ++s) HideSlot(s);
        // With 5 slots and 3 digits, slots 2, 3 and 4 are filled.
        for (int j = 0; j < k; ++j) ShowDigit(slots - k + j, digits[k - 1 - j]);
        return;
    }
    for (int j = 0; j < k; ++j) ShowDigit(j, digits[k - 1 - j]);
    for (int s = k; s < slots; ++s) HideSlot(s);
    // The digits fill the left slots, so the whole object moves by half the unused width: 2 free
    // slots of 20 shift it by 20. Starting from basePosition keeps repeated calls from drifting.
    if (Alignment == SpriteDigitAlignment::CENTER && cachedTransform)
        cachedTransform->SetLocalPosition(
            basePosition + rightVector * (digitSpriteWidth * static_cast<float>(slots - k) * 0.5f));
}
