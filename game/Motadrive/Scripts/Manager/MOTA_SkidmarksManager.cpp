/*
 * Spreads skid marks over one mesh per ground material and decides when a trail has to break.
 * Awake builds `skidmarks` and `skidmarksIndexes` in the order of the ground list, so a ground
 * index selects the same entry in all three. The AddSkidMark overloads check the ground first and
 * then pass the mark to that ground's MOTA_Skidmarks, whose running number goes back to the caller
 * for the next call.
 */
#include "Motadrive/Scripts/Manager/MOTA_SkidmarksManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"

using namespace engine;

void MOTA_SkidmarksManager::Awake() {
    MOTA_GroundMaterials* grounds = MOTAGroundMaterials();
    // Without a ground list the count is 0: both vectors stay empty and AddSkidMark returns -1 for
    // every ground.
    const size_t count = grounds ? grounds->frictions.size() : 0;
    skidmarks.assign(count, {});
    skidmarksIndexes.assign(count, 0);
    for (size_t i = 0; i < count; ++i) {
        const auto& entry = grounds->frictions[i];
        GameObject* marks = entry.skidmark ? Instantiate(entry.skidmark.get(), Vector3::zero(),
                                                         Quaternion::identity())
                                           : nullptr;
        // A ground without a usable template keeps an empty slot instead of being left out,
        // because dropping it would shift every later ground onto the wrong mesh.
        auto* mesh = marks ? marks->GetComponent<MOTA_Skidmarks>() : nullptr;
        if (!mesh) {
            Debug::LogError("MOTA_SkidmarksManager: ground " + std::to_string(i) +
                            " has no skid-mark template with MOTA_Skidmarks; it leaves no marks");
            if (marks) Object::Destroy(marks);
            continue;
        }
        skidmarks[i] = mesh;
        const std::string ground = entry.groundMaterial ? entry.groundMaterial->name : "";
        marks->name = marks->name + "_" + ground;
        // `true` keeps the world pose while parenting, as the marks' vertices are world
        // coordinates.
        marks->transform()->SetParent(transform(), true);
    }
}

int MOTA_SkidmarksManager::AddSkidMark(const Vector3& pos, const Vector3& normal, float intensity,
                                       float width, int lastIndex, int groundIndex,
                                       int& lastGroundIndex) {
    // A change of ground only records the new ground and ends the trail; no mark is made in that
    // call. Going from ground 1 to 2, the first call stores 2 and returns -1, and the next call
    // starts a trail on mesh 2. Without this, a number from mesh 1 would be looked up in the ring
    // of mesh 2.
    if (groundIndex != lastGroundIndex) {
        lastGroundIndex = groundIndex;
        return -1;
    }
    // Checked after the change of ground, so an index outside the list is recorded too and coming
    // back to a real ground starts a new trail.
    if (groundIndex < 0 || groundIndex >= static_cast<int>(skidmarks.size())) return -1;
    MOTA_Skidmarks* mesh = skidmarks[static_cast<size_t>(groundIndex)].get();
    if (!mesh) return -1;
    const int r = mesh->AddSkidMark(pos, normal, intensity, width, lastIndex);
    skidmarksIndexes[static_cast<size_t>(groundIndex)] = r;
    return r;
}

int MOTA_SkidmarksManager::AddSkidMark(const Vector3& pos, const Vector3& normal, float intensity,
                                       float width, int lastIndex, int groundIndex) {
    return AddSkidMark(pos, normal, intensity, width, lastIndex, groundIndex, _lastGroundIndex);
}

void MOTA_SkidmarksManager::CleanSkidmarks() {
    for (size_t i = 0; i < skidmarks.size(); ++i) CleanSkidmarks(static_cast<int>(i));
}

void MOTA_SkidmarksManager::CleanSkidmarks(int index) {
    if (index < 0 || index >= static_cast<int>(skidmarks.size())) {
        Debug::LogError("MOTA_SkidmarksManager: there is no skid-mark set " +
                        std::to_string(index));
        return;
    }
    // Set even when the slot has no mesh; -1 matches the value that starts a new trail.
    skidmarksIndexes[static_cast<size_t>(index)] = -1;
    if (MOTA_Skidmarks* mesh = skidmarks[static_cast<size_t>(index)].get()) mesh->Clean();
}
