#pragma once

namespace scenes {

/// Scene 1: the menus, from the main panel through mode selection, the garage and the level
/// list to the loading panel, with the store, the daily reward and the message popup.
void BuildMenusScene();

}  // namespace scenes
