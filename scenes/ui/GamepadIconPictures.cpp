/*
 * Paints controller pictures texel by texel into two atlases, one per pad kind, and hands them out
 * as sprites. PaintGamepadIcons calls Fill for each set; Fill draws one cell per entry of
 * Pictures, first the dim pad from PaintPad, then the entry's own paint function over it. Atlases
 * and sprites are kept in Resources under fixed names, so a later call finds them there and just
 * assigns them again. An entry's index in Pictures decides its cell, and the sprite rectangles
 * rely on that same index.
 */
#include "ui/GamepadIconPictures.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/data/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

#include "Motadrive/Scripts/UI/MOTA_GamepadIcons.h"

using namespace engine;
using Icons = MOTA_GamepadIcons::GamepadIcons;

namespace scenes::ui {

namespace {

constexpr int kCell = 64;  ///< texels per picture, square

const Color kBody{0.35f, 0.38f, 0.45f, 1.0f};
const Color kPart{0.55f, 0.58f, 0.66f, 1.0f};
const Color kLit{1.0f, 0.85f, 0.2f, 1.0f};

/// One picture cell of an atlas; rows run from the bottom.
struct Canvas {
    // Held by reference, so a Canvas must not outlive the texture it paints on.
    Texture2D& texture;
    int left;

    // Coordinates are local to the cell and clipped to it. Without the test a shape crossing the
    // edge would paint into the neighbouring picture, as all cells share one texture.
    void Set(int x, int y, Color color) const {
        if (x >= 0 && x < kCell && y >= 0 && y < kCell) texture.SetPixel(left + x, y, color);
    }
    void Box(int x0, int y0, int w, int h, Color color) const {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) Set(x, y, color);
    }
    /// A disc, or a ring of `thickness` texels when it is above 0.
    void Disc(float cx, float cy, float r, Color color, float thickness = 0.0f) const {
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                // The distance is taken from the texel's centre, hence the half. A ring of radius
                // 5 and thickness 2 keeps the texels whose distance lies between 3 and 5.
                const float d = std::hypot(static_cast<float>(x) + 0.5f - cx,
                                           static_cast<float>(y) + 0.5f - cy);
                if (d <= r && (thickness <= 0.0f || d >= r - thickness)) Set(x, y, color);
            }
    }
};

/// Where the pad's parts lie in a cell, texels.
constexpr float kFaceX = 46.0f, kFaceY = 30.0f, kFaceStep = 7.0f, kFaceR = 4.0f;
// The cross covers x 11 to 25 and y 23 to 37, as both bars are 2 * 7 + 1 = 15 texels long.
constexpr int kDpadX = 18, kDpadY = 30, kArm = 7, kArmW = 5;
constexpr float kStickY = 18.0f, kLeftStickX = 25.0f, kRightStickX = 39.0f, kStickR = 5.0f;

// The order is also the index into kLetterFaces, so the two have to change together.
enum class Face { South, North, East, West };

// Writes both outputs whatever the face. Rows run upwards, so south is the smaller y: south lies
// at (46, 23) and east at (53, 30), 9.9 texels apart, which keeps even a lit disc of radius 5 off
// its neighbour of radius 4.
void FacePosition(Face face, float& x, float& y) {
    x = kFaceX;
    y = kFaceY;
    switch (face) {
        case Face::South:
            y -= kFaceStep;
            break;
        case Face::North:
            y += kFaceStep;
            break;
        case Face::East:
            x += kFaceStep;
            break;
        case Face::West:
            x -= kFaceStep;
            break;
    }
}

/// The face shapes of the shape pad: cross south, circle east, square west, triangle north.
void FaceShape(const Canvas& c, Face face, float x, float y, float r, Color color) {
    // The shapes are drawn on whole texels, so a radius is cut down to an integer; the sizes in
    // use, 3 for dim and 4 for lit, lose nothing.
    const int cx = static_cast<int>(x), cy = static_cast<int>(y), s = static_cast<int>(r);
    switch (face) {
        case Face::South:
            // Two diagonals cross at the centre. Each is drawn again one texel to the right, which
            // makes the strokes two texels wide.
            for (int i = -s; i <= s; ++i) {
                c.Set(cx + i, cy + i, color);
                c.Set(cx + i, cy - i, color);
                c.Set(cx + i + 1, cy + i, color);
                c.Set(cx + i + 1, cy - i, color);
            }
            break;
        case Face::East:
            c.Disc(x, y, r, color, 1.5f);
            break;
        case Face::West:
            c.Box(cx - s, cy - s, 2 * s + 1, 2, color);
            c.Box(cx - s, cy + s - 1, 2 * s + 1, 2, color);
            c.Box(cx - s, cy - s, 2, 2 * s + 1, color);
            c.Box(cx + s - 1, cy - s, 2, 2 * s + 1, color);
            break;
        case Face::North:
            // Each width is used for two rows before it shrinks by two. With s = 3 the rows from
            // the bottom up are 7, 7, 5, 5, 3, 3 and 1 texels wide, so the tip points up.
            for (int row = 0; row <= 2 * s; ++row) {
                const int half = row / 2;
                c.Box(cx - s + half, cy - s + row, 2 * (s - half) + 1, 1, color);
            }
            break;
    }
}

const Color kLetterFaces[] = {{0.3f, 0.8f, 0.35f, 1.0f},    // south
                              {0.95f, 0.8f, 0.2f, 1.0f},    // north
                              {0.9f, 0.3f, 0.25f, 1.0f},    // east
                              {0.25f, 0.5f, 0.95f, 1.0f}};  // west

/// The pad with nothing lit; `shapes` picks the face buttons' kind.
void PaintPad(const Canvas& c, bool shapes) {
    // The body goes first because later shapes overwrite it. The triggers are not part of this
    // base; they appear just in the pictures that light them.
    c.Box(6, 10, 52, 30, kBody);
    c.Disc(10.0f, 18.0f, 9.0f, kBody);  // grips
    c.Disc(54.0f, 18.0f, 9.0f, kBody);
    c.Box(8, 40, 14, 4, kPart);  // shoulders
    c.Box(42, 40, 14, 4, kPart);
    c.Box(kDpadX - kArmW / 2, kDpadY - kArm, kArmW, 2 * kArm + 1, kPart);
    c.Box(kDpadX - kArm, kDpadY - kArmW / 2, 2 * kArm + 1, kArmW, kPart);
    c.Disc(kLeftStickX, kStickY, kStickR, kPart, 2.0f);
    c.Disc(kRightStickX, kStickY, kStickR, kPart, 2.0f);
    c.Box(27, 33, 4, 3, kPart);  // select
    c.Box(33, 33, 4, 3, kPart);  // start
    for (Face face : {Face::South, Face::North, Face::East, Face::West}) {
        float x = 0.0f, y = 0.0f;
        FacePosition(face, x, y);
        if (shapes)
            FaceShape(c, face, x, y, kFaceR - 1.0f, kPart);
        else
            c.Disc(x, y, kFaceR, kLetterFaces[static_cast<int>(face)] * 0.6f);
    }
}

using Paint = void (*)(const Canvas&, bool shapes);

void LightFace(const Canvas& c, bool shapes, Face face) {
    float x = 0.0f, y = 0.0f;
    FacePosition(face, x, y);
    // The larger disc prepares the spot. On the shape pad it wipes out the dim shape before the
    // bigger lit one is drawn; on the letter pad it is left showing as a ring one texel wide
    // around the full colour.
    c.Disc(x, y, kFaceR + 1.0f, shapes ? kBody : kLit);
    if (shapes)
        FaceShape(c, face, x, y, kFaceR, kLit);
    else
        c.Disc(x, y, kFaceR, kLetterFaces[static_cast<int>(face)]);
}

void LightArm(const Canvas& c, int dx, int dy) {
    // The offset is 7 / 2 + 2 = 5 in integer division. For up, the lit square is centred at y 35
    // and covers 33 to 37, ending exactly at the arm's tip.
    const int x = kDpadX + dx * (kArm / 2 + 2), y = kDpadY + dy * (kArm / 2 + 2);
    c.Box(x - kArmW / 2, y - kArmW / 2, kArmW, kArmW, kLit);
}

struct PictureSpec {
    const char* name;
    std::shared_ptr<Sprite> Icons::*field;
    Paint paint;
};

// The lit boxes and rings repeat the coordinates used in PaintPad, so a part moved there has to be
// moved here too. The lambdas capture nothing, which lets them convert to the plain function
// pointer Paint.
const std::vector<PictureSpec>& Pictures() {
    static const std::vector<PictureSpec> pictures = {
        {"South", &Icons::buttonSouth,
         [](const Canvas& c, bool s) { LightFace(c, s, Face::South); }},
        {"North", &Icons::buttonNorth,
         [](const Canvas& c, bool s) { LightFace(c, s, Face::North); }},
        {"East", &Icons::buttonEast, [](const Canvas& c, bool s) { LightFace(c, s, Face::East); }},
        {"West", &Icons::buttonWest, [](const Canvas& c, bool s) { LightFace(c, s, Face::West); }},
        {"Start", &Icons::startButton, [](const Canvas& c, bool) { c.Box(33, 33, 4, 3, kLit); }},
        {"Select", &Icons::selectButton, [](const Canvas& c, bool) { c.Box(27, 33, 4, 3, kLit); }},
        {"LeftTrigger", &Icons::leftTrigger,
         [](const Canvas& c, bool) { c.Box(10, 45, 10, 12, kLit); }},
        {"RightTrigger", &Icons::rightTrigger,
         [](const Canvas& c, bool) { c.Box(44, 45, 10, 12, kLit); }},
        {"LeftShoulder", &Icons::leftShoulder,
         [](const Canvas& c, bool) { c.Box(8, 40, 14, 4, kLit); }},
        {"RightShoulder", &Icons::rightShoulder,
         [](const Canvas& c, bool) { c.Box(42, 40, 14, 4, kLit); }},
        {"Dpad", &Icons::dpad,
         [](const Canvas& c, bool) {
             c.Box(kDpadX - kArmW / 2, kDpadY - kArm, kArmW, 2 * kArm + 1, kLit);
             c.Box(kDpadX - kArm, kDpadY - kArmW / 2, 2 * kArm + 1, kArmW, kLit);
         }},
        {"DpadUp", &Icons::dpadUp, [](const Canvas& c, bool) { LightArm(c, 0, 1); }},
        {"DpadDown", &Icons::dpadDown, [](const Canvas& c, bool) { LightArm(c, 0, -1); }},
        {"DpadLeft", &Icons::dpadLeft, [](const Canvas& c, bool) { LightArm(c, -1, 0); }},
        {"DpadRight", &Icons::dpadRight, [](const Canvas& c, bool) { LightArm(c, 1, 0); }},
        {"LeftStick", &Icons::leftStick,
         [](const Canvas& c, bool) { c.Disc(kLeftStickX, kStickY, kStickR, kLit, 2.0f); }},
        {"RightStick", &Icons::rightStick,
         [](const Canvas& c, bool) { c.Disc(kRightStickX, kStickY, kStickR, kLit, 2.0f); }},
        {"LeftStickPress", &Icons::leftStickPress,
         [](const Canvas& c, bool) { c.Disc(kLeftStickX, kStickY, kStickR, kLit); }},
        {"RightStickPress", &Icons::rightStickPress,
         [](const Canvas& c, bool) { c.Disc(kRightStickX, kStickY, kStickR, kLit); }},
    };
    return pictures;
}

/// The atlas of one pad kind with a sprite per picture, made on first use.
void Fill(Icons& icons, bool shapes) {
    const std::string atlasName = shapes ? "GamepadShapeIcons" : "GamepadLetterIcons";
    const auto& pictures = Pictures();
    // Atlas and sprites are looked up separately, so a missing sprite is made again without
    // repainting an atlas that is still there.
    if (!Resources::Find(atlasName)) {
        auto atlas = std::make_shared<Texture2D>(kCell * static_cast<int>(pictures.size()), kCell);
        atlas->Fill(Color::clear());
        for (size_t i = 0; i < pictures.size(); ++i) {
            const Canvas cell{*atlas, static_cast<int>(i) * kCell};
            PaintPad(cell, shapes);
            pictures[i].paint(cell, shapes);
        }
        atlas->Apply();
        atlas->name = atlasName;
        // Registered before the sprites are made, because Sprite::Create is given the atlas by
        // name.
        Resources::Add(atlasName, atlas);
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        const std::string name = atlasName + "/" + pictures[i].name;
        // The cast yields null both for a missing entry and for one that is not a Sprite, and
        // either way a new sprite is made. The ninth picture, index 8, takes the 64 texel square
        // starting at x 512.
        auto sprite = std::dynamic_pointer_cast<Sprite>(Resources::Find(name));
        if (!sprite) {
            sprite = Sprite::Create(name, atlasName,
                                    {static_cast<float>(i * kCell), 0.0f, kCell, kCell});
            sprite->name = name;
            Resources::Add(name, sprite);
        }
        icons.*pictures[i].field = sprite;
    }
}

}  // namespace

void PaintGamepadIcons(MOTA_GamepadIcons& icons) {
    Fill(icons.letterPad, false);
    Fill(icons.shapePad, true);
}

}  // namespace scenes::ui
