#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include "Motadrive/Scripts/Manager/MOTA_Singleton.h"
#include "Motadrive/Scripts/Others/MOTA_Skidmarks.h"

/// Owns one skid-mark mesh per ground material, same index, and hands each new mark to the
/// mesh of the ground it was made on.
class MOTA_SkidmarksManager : public MOTA_Singleton<MOTA_SkidmarksManager> {
  public:
    std::vector<engine::Ref<MOTA_Skidmarks>> skidmarks;
    std::vector<int> skidmarksIndexes;
    int _lastGroundIndex = 0;

    /// The running number to pass as `lastIndex` with the next mark, or -1 (start a new trail).
    /// `lastGroundIndex` is the caller's own record of the ground of its previous mark: a
    /// changed ground starts a new trail there, whatever other wheels report meanwhile.
    int AddSkidMark(const engine::Vector3& pos, const engine::Vector3& normal, float intensity,
                    float width, int lastIndex, int groundIndex, int& lastGroundIndex);
    /// The same with the scene-wide record of the previous ground.
    int AddSkidMark(const engine::Vector3& pos, const engine::Vector3& normal, float intensity,
                    float width, int lastIndex, int groundIndex);
    void CleanSkidmarks();
    void CleanSkidmarks(int index);

    void Awake() override;
};
