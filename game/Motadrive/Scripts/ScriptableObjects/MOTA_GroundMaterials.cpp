/*
 * Builds the shared ground table from JSON and hands out its physics materials by name. FromJson
 * creates the materials itself but looks up particle and skid mark prefabs on the spot, so those
 * prefabs must be registered before the asset is loaded. Instance() loads the asset on first use
 * and keeps it in the static `instance`, which owns what the returned raw pointer refers to.
 */
#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/data/Json.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"

using namespace engine;

std::shared_ptr<MOTA_GroundMaterials> MOTA_GroundMaterials::instance;

namespace {

std::shared_ptr<PhysicMaterial> ReadMaterial(const nlohmann::json& json) {
    // An entry whose material is not an object ends up with none, and FindMaterial skips it.
    if (!json.is_object()) return nullptr;
    // A new object on each call, even for a repeated name. Contacts are matched by identity, so a
    // material obtained before a second FromJson no longer matches the rebuilt table.
    auto material = std::make_shared<PhysicMaterial>();
    ReadField(json, "name", material->name);
    ReadField(json, "dynamicFriction", material->dynamicFriction);
    ReadField(json, "staticFriction", material->staticFriction);
    ReadField(json, "bounciness", material->bounciness);
    return material;
}

std::shared_ptr<Prefab> ReadPrefab(const nlohmann::json& json, std::string_view key) {
    std::string prefabName;
    if (!ReadField(json, key, prefabName)) return nullptr;
    auto prefab = Prefab::Find(prefabName);
    if (!prefab) Debug::LogError("MOTA_GroundMaterials: no prefab named \"" + prefabName + "\"");
    return prefab;
}

}  // namespace

MOTA_GroundMaterials* MOTA_GroundMaterials::Instance() {
    if (!instance) instance = Resources::Load<MOTA_GroundMaterials>("MOTA_GroundMaterials");
    return instance.get();
}

std::shared_ptr<PhysicMaterial> MOTA_GroundMaterials::FindMaterial(
    std::string_view materialName) const {
    // Surfaces are searched before terrains and the first match wins: with one name in both lists,
    // the surface's material is returned.
    for (const auto& f : frictions)
        if (f.groundMaterial && f.groundMaterial->name == materialName) return f.groundMaterial;
    for (const auto& t : terrainFrictions)
        if (t.groundMaterial && t.groundMaterial->name == materialName) return t.groundMaterial;
    return nullptr;
}

void MOTA_GroundMaterials::FromJson(const nlohmann::json& j) {
    if (const auto it = j.find("frictions"); it != j.end() && it->is_array()) {
        frictions.clear();
        for (const auto& e : *it) {
            GroundMaterialFrictions f;
            if (const auto m = e.find("groundMaterial"); m != e.end())
                f.groundMaterial = ReadMaterial(*m);
            ReadField(e, "forwardStiffness", f.forwardStiffness);
            ReadField(e, "sidewaysStiffness", f.sidewaysStiffness);
            ReadField(e, "slip", f.slip);
            ReadField(e, "damp", f.damp);
            ReadField(e, "volume", f.volume);
            f.groundParticles = ReadPrefab(e, "groundParticles");
            f.skidmark = ReadPrefab(e, "skidmark");
            frictions.push_back(std::move(f));
        }
    }
    if (const auto it = j.find("terrainFrictions"); it != j.end() && it->is_array()) {
        terrainFrictions.clear();
        for (const auto& e : *it) {
            TerrainFrictions t;
            if (const auto m = e.find("groundMaterial"); m != e.end())
                t.groundMaterial = ReadMaterial(*m);
            if (const auto s = e.find("splatmapIndexes"); s != e.end() && s->is_array()) {
                for (const auto& index : *s) {
                    TerrainFrictions::SplatmapIndexes entry;
                    ReadField(index, "index", entry.index);
                    // Pushed even when no index was read, because the position is the terrain
                    // layer: indexes 2, missing, 1 give layers 0, 1, 2 the friction entries 2, 0,
                    // 1.
                    t.splatmapIndexes.push_back(entry);
                }
            }
            terrainFrictions.push_back(std::move(t));
        }
    }
}
