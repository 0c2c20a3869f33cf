#pragma once

class MOTA_GamepadIcons;

namespace scenes::ui {

/// Gives both picture sets of `icons` their generated pictures: a small pad outline with the
/// named control lit, coloured face buttons on the letter pad and face shapes on the shape pad.
/// The two atlases are made once per run and shared.
void PaintGamepadIcons(MOTA_GamepadIcons& icons);

}  // namespace scenes::ui
