#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/data/Json.h"
#include "engine/data/Prefab.h"

/// Readers shared by the traffic component's JSON assets; a bad value is an error line and the
/// field keeps its default.
namespace flw_asset_json {

/// A template is written as the name of a registered prefab.
inline void ReadTemplate(const nlohmann::json& json, std::string_view key,
                         std::shared_ptr<engine::Prefab>& out) {
    std::string prefabName;
    if (!engine::ReadField(json, key, prefabName)) return;
    out = engine::Prefab::Find(prefabName);
    if (!out) engine::Debug::LogError("No prefab named \"" + prefabName + "\"");
}

/// A colour is written as [r, g, b, a].
inline void ReadColor(const nlohmann::json& json, std::string_view key, engine::Color& out) {
    const auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_array() || it->size() != 4 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number() || !(*it)[3].is_number()) {
        engine::Debug::LogError("The colour \"" + std::string(key) + "\" is not [r, g, b, a]");
        return;
    }
    out = engine::Color((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                        (*it)[3].get<float>());
}

}  // namespace flw_asset_json
