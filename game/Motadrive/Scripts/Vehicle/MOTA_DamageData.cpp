/*
 * Keeps a vehicle's damage as JSON text in the preferences and puts it back. Saving takes a
 * snapshot of the damage part and writes it out. Loading parses into a separate record, compares
 * it with the vehicle's meshes and wheels, and only then overwrites the part, so a refused record
 * changes nothing. The writers and readers must agree on the member names, since one missing
 * member refuses the whole record.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_DamageData.h"

#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "engine/data/Preferences.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Damage.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Light.h"

using engine::Debug;
using engine::OrderedJson;
using engine::Quaternion;
using engine::Vector3;
using Record = MOTA_Damage::DamageData;

namespace {

std::string KeyOf(const std::string& saveName) {
    return saveName + "_DamageData";
}

std::string NameOf(MOTA_CarController* vehicle) {
    // A null vehicle gives an empty name, because the error messages are also logged when the
    // vehicle itself is missing.
    return vehicle ? vehicle->gameObject()->name : std::string();
}

OrderedJson Write(const Vector3& v) {
    return OrderedJson{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

OrderedJson Write(const Quaternion& q) {
    return OrderedJson{{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}};
}

OrderedJson Write(const std::vector<MOTA_Damage::OriginalMeshVerts>& meshes) {
    // Order is the only link between an entry and its mesh or vertex, so a mesh without vertices
    // is still written, as an empty array.
    OrderedJson out = OrderedJson::array();
    for (const auto& mesh : meshes) {
        OrderedJson verts = OrderedJson::array();
        for (const Vector3& v : mesh.meshVerts) verts.push_back(Write(v));
        out.push_back(OrderedJson{{"meshVerts", std::move(verts)}});
    }
    return out;
}

OrderedJson Write(const std::vector<MOTA_Damage::OriginalWheelPos>& wheels) {
    OrderedJson out = OrderedJson::array();
    for (const auto& wheel : wheels)
        out.push_back(OrderedJson{{"wheelPosition", Write(wheel.wheelPosition)},
                                  {"wheelRotation", Write(wheel.wheelRotation)}});
    return out;
}

// Readers: every member must be there and of its kind, or the whole record is refused.

bool Read(const OrderedJson& j, Vector3& out) {
    return engine::ReadField(j, "x", out.x) && engine::ReadField(j, "y", out.y) &&
           engine::ReadField(j, "z", out.z);
}

bool Read(const OrderedJson& j, Quaternion& out) {
    return engine::ReadField(j, "x", out.x) && engine::ReadField(j, "y", out.y) &&
           engine::ReadField(j, "z", out.z) && engine::ReadField(j, "w", out.w);
}

// The result points into `j` and is valid only as long as that value lives. Null covers a parent
// that is no object, a missing key and a member of another kind.
const OrderedJson* Array(const OrderedJson& j, const char* key) {
    if (!j.is_object()) return nullptr;
    const auto it = j.find(key);
    return it != j.end() && it->is_array() ? &*it : nullptr;
}

bool Read(const OrderedJson& j, const char* key, std::vector<MOTA_Damage::OriginalMeshVerts>& out) {
    const OrderedJson* meshes = Array(j, key);
    if (!meshes) return false;
    for (const auto& mesh : *meshes) {
        const OrderedJson* verts = Array(mesh, "meshVerts");
        if (!verts) return false;
        // A failure further on leaves the meshes read so far in `out`; Parse then drops the whole
        // record, so a partial list never reaches a vehicle.
        MOTA_Damage::OriginalMeshVerts read;
        read.meshVerts.resize(verts->size());
        for (size_t i = 0; i < verts->size(); ++i)
            if (!Read((*verts)[i], read.meshVerts[i])) return false;
        out.push_back(std::move(read));
    }
    return true;
}

bool Read(const OrderedJson& j, const char* key, std::vector<MOTA_Damage::OriginalWheelPos>& out) {
    const OrderedJson* wheels = Array(j, key);
    if (!wheels) return false;
    for (const auto& wheel : *wheels) {
        MOTA_Damage::OriginalWheelPos read;
        // The presence tests have to stand before the lookups, which rely on the member being
        // there.
        if (!wheel.is_object() || !wheel.contains("wheelPosition") ||
            !wheel.contains("wheelRotation") || !Read(wheel["wheelPosition"], read.wheelPosition) ||
            !Read(wheel["wheelRotation"], read.wheelRotation))
            return false;
        out.push_back(read);
    }
    return true;
}

std::optional<Record> Parse(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::optional<OrderedJson> json = engine::ParseOrderedJson(text, "the stored damage");
    if (!json) return std::nullopt;
    Record record;
    if (!Read(*json, "originalMeshData", record.originalMeshData) ||
        !Read(*json, "damagedMeshData", record.damagedMeshData) ||
        !Read(*json, "originalWheelData", record.originalWheelData) ||
        !Read(*json, "damagedWheelData", record.damagedWheelData))
        return std::nullopt;
    const OrderedJson* lights = Array(*json, "lightData");
    if (!lights) return std::nullopt;
    for (const auto& broken : *lights) {
        // Numbers are not taken for flags: a 1 in place of true refuses the record.
        if (!broken.is_boolean()) return std::nullopt;
        record.lightData.push_back(broken.get<bool>());
    }
    return record;
}

/// Whether the record was made for this vehicle as it stands: one entry per mesh, each with
/// the mesh's vertex count, and one per wheel.
bool Fits(const Record& record, MOTA_Damage& damage, MOTA_CarController& vehicle) {
    const size_t meshes = damage.meshFilters.size();
    if (record.originalMeshData.size() != meshes || record.damagedMeshData.size() != meshes)
        return false;
    for (size_t i = 0; i < meshes; ++i) {
        engine::MeshFilter* filter = damage.meshFilters[i].get();
        // A missing filter or mesh counts as 0 vertices, which matches the empty entry that
        // CheckMeshData stores for a missing filter.
        const size_t vertices = filter && filter->sharedMesh()
                                    ? static_cast<size_t>(filter->sharedMesh()->vertexCount())
                                    : 0;
        if (record.originalMeshData[i].meshVerts.size() != vertices ||
            record.damagedMeshData[i].meshVerts.size() != vertices)
            return false;
    }
    // Counted from the hub's list, the same one CheckWheelData captures poses from. Lamp flags are
    // not compared here; the loop that applies them stops at the shorter list.
    const size_t wheels = vehicle.AllWheelColliders().size();
    return record.originalWheelData.size() == wheels && record.damagedWheelData.size() == wheels;
}

void LogMissingPart(MOTA_CarController* vehicle) {
    Debug::LogError("Damage component couldn't found on the vehicle named: " + NameOf(vehicle) +
                    "!");
}

}  // namespace

void MOTA_DamageData::SaveDamage(MOTA_CarController* carController, const std::string& saveName) {
    MOTA_Damage* damage = carController ? carController->Damage() : nullptr;
    if (!damage) {
        LogMissingPart(carController);
        return;
    }
    Record& record = damage->damageData;
    // Copies the part's present arrays and lamp flags into its own record, so what is written is
    // the state at this moment. In the middle of a gradual deformation that means the target
    // shape, not the one on screen.
    record.Initialize(*damage);
    OrderedJson lights = OrderedJson::array();
    for (bool broken : record.lightData) lights.push_back(broken);
    const OrderedJson json{{"originalMeshData", Write(record.originalMeshData)},
                           {"damagedMeshData", Write(record.damagedMeshData)},
                           {"originalWheelData", Write(record.originalWheelData)},
                           {"damagedWheelData", Write(record.damagedWheelData)},
                           {"lightData", std::move(lights)}};
    engine::Preferences::SetString(KeyOf(saveName), engine::WriteJson(json));
    Debug::Log("Damage Saved For " + damage->transform()->root()->gameObject()->name);
}

void MOTA_DamageData::LoadDamage(MOTA_CarController* carController, const std::string& saveName) {
    MOTA_Damage* damage = carController ? carController->Damage() : nullptr;
    if (!damage) {
        LogMissingPart(carController);
        return;
    }
    std::optional<Record> record = Parse(engine::Preferences::GetString(KeyOf(saveName), ""));
    // A missing, malformed or unsuitable record ends in the same message, before any field of the
    // part has been touched. MoveMeshes would skip a mesh whose vertex count differs, so such a
    // record is refused as a whole here.
    if (!record || !Fits(*record, *damage, *carController)) {
        Debug::LogError(
            "Damage data couldn't found on the vehicle named: " + NameOf(carController) + "!");
        return;
    }
    // Copied rather than moved, because the complete record goes to damageData below; after that
    // move `record` must not be read again.
    damage->originalMeshData = record->originalMeshData;
    damage->damagedMeshData = record->damagedMeshData;
    damage->originalWheelData = record->originalWheelData;
    damage->damagedWheelData = record->damagedWheelData;
    for (size_t i = 0; i < damage->lights.size() && i < record->lightData.size(); ++i)
        if (MOTA_Light* light = damage->lights[i].get()) light->broken = record->lightData[i];
    damage->damageData = std::move(*record);
    damage->repairNow = false;
    // Marks the car as damaged, without which CheckRepair would ignore a later repair request. The
    // flags after it schedule a deformation with its full time ahead.
    damage->repaired = false;
    damage->deformingNow = true;
    damage->deformed = false;
    damage->deformationTime = 0.0f;
    // Runs the first pass at once: Fast mode shows the loaded shape completely, while Accurate
    // mode takes one step and leaves the rest to Update.
    damage->CheckDamage();
    Debug::Log("Damage data loaded on vehicle named: " + NameOf(carController));
}
