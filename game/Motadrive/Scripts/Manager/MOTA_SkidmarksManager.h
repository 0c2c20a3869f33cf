#pragma once
#include <vector>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Manager/MOTA_Singleton.h"
#include "Motadrive/Scripts/Others/MOTA_Skidmarks.h"

/// Owns one skid-mark mesh per ground material, same index.
/// So far only what the facade's cleaning reaches; its own behaviour is still to come.
class MOTA_SkidmarksManager : public MOTA_Singleton<MOTA_SkidmarksManager> {
  public:
    std::vector<engine::Ref<MOTA_Skidmarks>> skidmarks;
    std::vector<int> skidmarksIndexes;
    int _lastGroundIndex = 0;
};
