#pragma once
#include "engine/ui/Canvas.h"

class AdsManager;

/// Shows a menu canvas: its object first, then the canvas. A missing canvas does nothing.
void ShowPanel(engine::Canvas* canvas);
/// Hides a menu canvas: its object first, then the canvas.
void HidePanel(engine::Canvas* canvas);
/// The device reports some kind of network.
bool NetworkReachable();
/// The ads service is there, ads are not removed and the device reports a network.
bool AdsMayBeShown(const AdsManager* ads);
/// Index `index` when it lies inside a table of `size` entries; otherwise an error line naming
/// `what` and 0, or -1 when the table is empty. Guards tables indexed by stored values.
int CheckedIndex(int index, int size, const char* what);
