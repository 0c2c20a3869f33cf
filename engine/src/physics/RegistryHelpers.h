#pragma once
// Small list and hierarchy helpers of the body and collider registries.
#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"

namespace engine::detail {

template <class T>
void EraseValue(std::vector<T*>& list, const T* value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

/// Parents above the transform: bodies are kept parents first.
inline int DepthOf(const Transform* t) {
    int depth = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++depth;
    return depth;
}

}  // namespace engine::detail
