#pragma once
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"

/// The menus' pictures, painted in code and added to the resources by name: a digit atlas with
/// one sprite per digit ("Digit0" … "Digit9"), a lock ("LockIcon") and a tick ("TickIcon").
namespace scenes::menu {

void RegisterMenuSprites();
/// The named sprite, painted first when needed.
std::shared_ptr<engine::Sprite> MenuSprite(const std::string& name);

}  // namespace scenes::menu
