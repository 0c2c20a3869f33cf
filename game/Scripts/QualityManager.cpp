/*
 * Maps system memory to a stored level: 3000 MB gives 0, 4096 gives 1, 6144 gives 2.
 */
#include "Scripts/QualityManager.h"

#include "engine/data/Preferences.h"
#include "engine/platform/SystemInfo.h"

void QualityManager::CheckRAM() {
    const int memory = engine::SystemInfo::systemMemorySize();  // MB
    const int quality = memory >= 6144 ? 2 : memory >= 4096 ? 1 : 0;
    engine::Preferences::SetInt("Quality", quality);
}
