/*
 * Reads colours and numbers out of parsed JSON, answering with a bool and writing `out` just on
 * success, so a caller can preset a default and ignore the result.
 */
#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Vector4.h"

namespace engine::detail {

/// [r, g, b] or [r, g, b, a] of numbers; anything else leaves `out` and gives false.
inline bool ReadColorArray(const nlohmann::json& value, Color& out) {
    if (!value.is_array() || value.size() < 3 || value.size() > 4) return false;
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return false;
        c[i] = value[i].get<float>();
    }
    // Assigned after the loop, so [1, 0, "x"] leaves `out` whole; [1, 0, 0] takes the preset alpha
    // of 1.
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
}

inline bool ReadColor(const nlohmann::json& object, std::string_view key, Color& out) {
    if (!object.is_object()) return false;
    auto it = object.find(key);
    return it != object.end() && ReadColorArray(*it, out);
}

inline bool ReadNumber(const nlohmann::json& object, std::string_view key, float& out) {
    if (!object.is_object()) return false;
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return false;
    out = it->get<float>();
    return true;
}

// A number written 2.0 parses as floating point and is refused; 3000000000 fails the range test
// done at 64 bits instead of wrapping.
inline bool ReadInt(const nlohmann::json& object, std::string_view key, int& out) {
    if (!object.is_object()) return false;
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return false;
    const auto v = it->get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace engine::detail
