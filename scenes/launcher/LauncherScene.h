#pragma once

namespace scenes {

/// Scene 0: the player profile and the ads service, which both live on through every later
/// scene, and the loading bar that leads to the menus.
void BuildLauncherScene();

}  // namespace scenes
