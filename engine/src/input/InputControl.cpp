/*
 * Builds one control of a device and measures how far it is pushed, by vector length or absolute
 * value according to its layout.
 */
#include "engine/input/InputControl.h"

#include <cmath>

namespace engine {

// A path without a slash becomes the name whole, since npos + 1 wraps to 0. path_ and layout_ must
// be declared ahead of name_ and vector_, which are derived from them.
InputControl::InputControl(InputDevice& device, InputControl* parent, std::string path,
                           std::string displayName, std::string shortDisplayName,
                           std::string layout, int flags)
    : device_(&device),
      parent_(parent),
      path_(std::move(path)),
      name_(path_.substr(path_.rfind('/') + 1)),
      displayName_(std::move(displayName)),
      shortDisplayName_(std::move(shortDisplayName)),
      layout_(std::move(layout)),
      flags_(flags),
      vector_(layout_ == "Vector2" || layout_ == "Stick" || layout_ == "Dpad") {}

float InputControl::magnitude() const {
    return vector_ ? vectorValue_.magnitude() : std::fabs(value_);
}

}  // namespace engine
