#pragma once
#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Debug.h"
#include "engine/data/Json.h"

/// Readers shared by the vehicle component's JSON assets. None of them throws; a bad value is
/// an error line and the field keeps its default.
namespace mota_asset_json {

/// Keys as an array of {"time", "value", "inTangent", "outTangent"} objects.
inline void ReadCurve(const nlohmann::json& object, std::string_view key,
                      engine::AnimationCurve& out) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_array()) {
        engine::Debug::LogError("The curve \"" + std::string(key) + "\" is not a list of keys");
        return;
    }
    std::vector<engine::Keyframe> keys;
    for (const auto& k : *it) {
        engine::Keyframe key;
        engine::ReadField(k, "time", key.time);
        engine::ReadField(k, "value", key.value);
        engine::ReadField(k, "inTangent", key.inTangent);
        engine::ReadField(k, "outTangent", key.outTangent);
        keys.push_back(key);
    }
    out.SetKeys(std::move(keys));
}

/// An enumeration written by its name; `names[i]` is the name of the value i.
template <class E, size_t N>
void ReadEnum(const nlohmann::json& object, std::string_view key,
              const std::array<const char*, N>& names, E& out) {
    std::string text;
    if (!engine::ReadField(object, key, text)) return;
    for (size_t i = 0; i < N; ++i) {
        if (text == names[i]) {
            out = static_cast<E>(i);
            return;
        }
    }
    engine::Debug::LogError("Unknown value \"" + text + "\" for \"" + std::string(key) + "\"");
}

}  // namespace mota_asset_json
