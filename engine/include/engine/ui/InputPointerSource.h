#pragma once
#include "engine/ui/PointerSource.h"

namespace engine {

/// The device pointers of the world's classic input: every finger while any touches the
/// screen, else the mouse with its left button. An event system uses it unless told
/// otherwise.
class InputPointerSource : public PointerSource {
  public:
    void Collect(std::vector<PointerSample>& out) override;
};

}  // namespace engine
