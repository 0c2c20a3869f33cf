/*
 * Checks how a number is spread over a row of digit images. Make builds a display with ten digit
 * sprites and the wanted number of slots; DisplayNumber then fills the slots, and Shown turns the
 * result into a string that can be compared at a glance. Centring is tested separately, since it
 * moves the whole display and leaves the order of the slots alone.
 */
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Menu/SpriteDigit.h"
#include "TestWorld.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

class SpriteDigitTest : public testing_support::WorldTest {
  protected:
    SpriteDigit* Make(int slots, SpriteDigitAlignment alignment, bool hideIfZero = true) {
        BuildScope scope;
        GameObject* root = GameObject::Create("Number");
        RectTransform::Ensure(root);
        display = root->AddComponent<SpriteDigit>();
        display->Alignment = alignment;
        display->HideIfZero = hideIfZero;
        // The list index is the digit, and the digit is also the last character of the sprite's
        // name, which Shown reads back.
        for (int d = 0; d < 10; ++d)
            display->DigitSprites.push_back(
                Sprite::Create("Digit" + std::to_string(d), "Digits", {d * 32.0f, 0, 32, 48}));
        for (int s = 0; s < slots; ++s) {
            GameObject* slot = GameObject::Create("Slot" + std::to_string(s), root->transform());
            RectTransform::Ensure(slot)->SetSizeDelta({32.0f, 48.0f});
            display->DigitImage.emplace_back(slot->AddComponent<Image>());
        }
        return display;
    }
    /// What each slot shows: its digit, or '-' when hidden.
    std::string Shown() const {
        std::string out;
        // Hidden slots are told by their inactive object, so a sprite left over from an earlier
        // number does not count.
        for (const auto& image : display->DigitImage)
            out += image->gameObject()->activeSelf() ? image->sprite->name.back() : '-';
        return out;
    }
    SpriteDigit* display = nullptr;
};

TEST_F(SpriteDigitTest, AlignsTheDigitsAsAsked) {
    struct Case {
        SpriteDigitAlignment alignment;
        int slots;
        bool hideIfZero;
        int number;
        const char* shown;
    };
    using A = SpriteDigitAlignment;
    // The cases hold the edges. Zero hides the whole row or shows a single 0, depending on
    // HideIfZero; 12345 in three slots keeps the lowest digits, 345; -5 shows as 0. CENTER fills
    // from the left just as LEFT does, because its shift lies in the position and not in the
    // slots.
    for (const Case& c :
         {Case{A::LEFT, 4, true, 0, "----"}, Case{A::LEFT, 4, false, 0, "0---"},
          Case{A::RIGHT, 4, false, 0, "---0"}, Case{A::LEFT, 3, true, 12345, "345"},
          Case{A::RIGHT, 5, true, 42, "---42"}, Case{A::LEFT, 4, true, 42, "42--"},
          Case{A::CENTER, 4, true, 7, "7---"}, Case{A::LEFT, 3, false, -5, "0--"}}) {
        SCOPED_TRACE(c.number);
        Make(c.slots, c.alignment, c.hideIfZero);
        display->DisplayNumber(c.number);
        EXPECT_EQ(Shown(), c.shown);
        // Make overwrites `display`, so the old object is destroyed before the next case builds
        // its own.
        Object::DestroyImmediate(display->gameObject());
    }
}

TEST_F(SpriteDigitTest, CentringMovesTheDisplayByHalfTheEmptySlots) {
    Make(4, SpriteDigitAlignment::CENTER);
    display->transform()->SetLocalPosition({10.0f, 0.0f, 0.0f});
    Object::DestroyImmediate(display->gameObject());
    Make(4, SpriteDigitAlignment::CENTER);
    const Vector3 base = display->basePosition;
    display->DisplayNumber(7);
    // One digit in four slots leaves three empty; half of them, 1.5 slots of 32 px, moves the
    // display 48 px to the right, which centres the digit.
    EXPECT_EQ(display->transform()->localPosition(), (base + Vector3{1.5f * 32.0f, 0.0f, 0.0f}));
    // Four digits leave no empty slot, so the display is back at its base. The shift is taken from
    // basePosition and not from the current place; otherwise the 48 px would remain.
    display->DisplayNumber(1234);
    EXPECT_EQ(display->transform()->localPosition(), base);
}

TEST_F(SpriteDigitTest, LogsEveryNumber) {
    Make(2, SpriteDigitAlignment::LEFT);
    display->DisplayNumber(17);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "number 17"));
}

}  // namespace
