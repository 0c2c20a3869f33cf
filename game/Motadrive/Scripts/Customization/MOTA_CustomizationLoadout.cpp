/*
 * Gathers a vehicle's choices from its upgrade managers and turns them into one JSON text and
 * back. UpdateLoadout finds out which kind of manager it was given and copies that manager's state
 * alone. Loading fills a separate loadout, checks types first and ranges second, and returns
 * either that one or a default one, so the caller gets an object in every case. The tuning record
 * is held by shared pointer, while the stored text holds its values.
 */
#include "Motadrive/Scripts/Customization/MOTA_CustomizationLoadout.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/data/Json.h"

#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_CustomizationManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_DecalManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_NeonManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_PaintManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_SirenManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_SpoilerManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_UpgradeManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_WheelManager.h"

// The casts are tried in turn and the first match ends the search, so one call updates the fields
// of one kind of manager. A null pointer or a component of another kind matches none of them.
void MOTA_CustomizationLoadout::UpdateLoadout(engine::Behaviour* component) {
    if (auto* wheels = dynamic_cast<MOTA_VehicleUpgrade_WheelManager*>(component)) {
        wheel = wheels->wheelIndex;
    } else if (auto* upgrades = dynamic_cast<MOTA_VehicleUpgrade_UpgradeManager*>(component)) {
        engineLevel = upgrades->EngineLevel();
        brakeLevel = upgrades->BrakeLevel();
        handlingLevel = upgrades->HandlingLevel();
        speedLevel = upgrades->SpeedLevel();
    } else if (auto* paints = dynamic_cast<MOTA_VehicleUpgrade_PaintManager*>(component)) {
        paint = paints->color;
    } else if (auto* spoilers = dynamic_cast<MOTA_VehicleUpgrade_SpoilerManager*>(component)) {
        spoiler = spoilers->spoilerIndex;
    } else if (auto* sirens = dynamic_cast<MOTA_VehicleUpgrade_SirenManager*>(component)) {
        siren = sirens->sirenIndex;
    } else if (auto* tuning = dynamic_cast<MOTA_VehicleUpgrade_CustomizationManager*>(component)) {
        // Copies the pointer and not the values, so later changes to the manager's record show up
        // in the next ToJsonText without another call here. A manager without a record leaves the
        // present one in place.
        if (tuning->customizationData) customizationData = tuning->customizationData;
    } else if (auto* decals = dynamic_cast<MOTA_VehicleUpgrade_DecalManager*>(component)) {
        decalIndexFront = decals->index_decalFront;
        decalIndexBack = decals->index_decalBack;
        decalIndexLeft = decals->index_decalLeft;
        decalIndexRight = decals->index_decalRight;
    } else if (auto* neons = dynamic_cast<MOTA_VehicleUpgrade_NeonManager*>(component)) {
        neonIndex = neons->index;
    }
}

std::string MOTA_CustomizationLoadout::ToJsonText() const {
    engine::OrderedJson json;
    json["paint"] = ColorToJson(paint);
    json["spoiler"] = spoiler;
    json["siren"] = siren;
    json["wheel"] = wheel;
    json["engineLevel"] = engineLevel;
    json["handlingLevel"] = handlingLevel;
    json["brakeLevel"] = brakeLevel;
    json["speedLevel"] = speedLevel;
    json["decalIndexFront"] = decalIndexFront;
    json["decalIndexBack"] = decalIndexBack;
    json["decalIndexLeft"] = decalIndexLeft;
    json["decalIndexRight"] = decalIndexRight;
    json["neonIndex"] = neonIndex;
    // A null record is written as a default one, so the key is there in each stored text and holds
    // an object.
    json["customizationData"] =
        (customizationData ? *customizationData : MOTA_CustomizationData()).ToJson();
    return engine::WriteJson(json);
}

namespace {

constexpr float kMaxPaintAlpha = 1.5f;

template <class T>
bool Present(const nlohmann::json& json, const char* key, T& out) {
    // A missing key is accepted and leaves the default of the fresh loadout, for example -1 for an
    // index.
    return !json.contains(key) || engine::ReadField(json, key, out);
}

/// Whether every stored value fits its field's type; the loadout takes them only then.
bool ReadAll(const nlohmann::json& json, MOTA_CustomizationLoadout& out) {
    if (!json.is_object()) return false;
    // Fields are written straight into `out`, so a failure further down leaves it partly filled.
    // The caller has to pass a loadout it can throw away.
    if (json.contains("paint") && !ColorFromJson(json["paint"], out.paint)) return false;
    if (!(Present(json, "spoiler", out.spoiler) && Present(json, "siren", out.siren) &&
          Present(json, "wheel", out.wheel) && Present(json, "engineLevel", out.engineLevel) &&
          Present(json, "handlingLevel", out.handlingLevel) &&
          Present(json, "brakeLevel", out.brakeLevel) &&
          Present(json, "speedLevel", out.speedLevel) &&
          Present(json, "decalIndexFront", out.decalIndexFront) &&
          Present(json, "decalIndexBack", out.decalIndexBack) &&
          Present(json, "decalIndexLeft", out.decalIndexLeft) &&
          Present(json, "decalIndexRight", out.decalIndexRight) &&
          Present(json, "neonIndex", out.neonIndex))) {
        return false;
    }
    // The record pointer is used without a test, so `out` must still have the record that a new
    // loadout is created with.
    return !json.contains("customizationData") ||
           out.customizationData->FromJson(json["customizationData"]);
}

/// True when the value had to be moved into its range.
bool Clamp(int& value, int low, int high) {
    // With the range 0 to 5, a value of 7 becomes 5 and counts as moved, while 5 stays and does
    // not.
    const int clamped = std::clamp(value, low, high);
    const bool moved = clamped != value;
    value = clamped;
    return moved;
}

/// Colour components are 0..1; `maxAlpha` lets the paint keep the orange button's 1.5.
bool Clamp(engine::Color& color, float maxAlpha) {
    bool moved = false;
    for (auto [component, high] : {std::pair{&color.r, 1.0f}, std::pair{&color.g, 1.0f},
                                   std::pair{&color.b, 1.0f}, std::pair{&color.a, maxAlpha}}) {
        const float clamped = std::clamp(*component, 0.0f, high);
        // The result is collected with |= and the loop runs on, so the remaining components are
        // clamped even after one has moved.
        moved |= clamped != *component;
        *component = clamped;
    }
    return moved;
}

}  // namespace

std::unique_ptr<MOTA_CustomizationLoadout> MOTA_CustomizationLoadout::FromJsonText(
    std::string_view text, std::string_view key) {
    const std::string where = "the loadout \"" + std::string(key) + "\"";
    // The fallback for text that does not parse or does not fit: nothing mounted, levels at 0 and
    // default tuning.
    auto loadout = std::make_unique<MOTA_CustomizationLoadout>();
    const auto json = engine::ParseJson(text, where);
    if (!json) return loadout;
    // A second object takes the values, because ReadAll may stop halfway and the fallback must
    // keep its defaults.
    auto read = std::make_unique<MOTA_CustomizationLoadout>();
    if (!ReadAll(*json, *read)) {
        engine::Debug::LogError("The stored " + where +
                                " is not a loadout of this game; the vehicle keeps its own parts");
        return loadout;
    }
    bool moved = false;
    for (int* level :
         {&read->engineLevel, &read->handlingLevel, &read->brakeLevel, &read->speedLevel}) {
        // A stored level of 9 becomes 5 and one of -2 becomes 0. Clamp stands on the right of |=,
        // so it runs for each level whatever `moved` already is.
        moved |= Clamp(*level, 0, maxLevel);
    }
    for (int* index :
         {&read->spoiler, &read->siren, &read->wheel, &read->decalIndexFront, &read->decalIndexBack,
          &read->decalIndexLeft, &read->decalIndexRight, &read->neonIndex}) {
        // Only the low end is limited: -7 becomes -1, while a large index stays, as no list length
        // is known here.
        moved |= Clamp(*index, -1, std::numeric_limits<int>::max());
    }
    // The paint has the wider alpha limit: an alpha of 1.2 stays here but becomes 1 in the
    // headlight and smoke colours.
    moved |= Clamp(read->paint, kMaxPaintAlpha);
    moved |= Clamp(read->customizationData->headlightColor, 1.0f);
    moved |= Clamp(read->customizationData->wheelSmokeColor, 1.0f);
    // One error line covers any number of moved values, and the corrected loadout is still used.
    if (moved)
        engine::Debug::LogError("The stored " + where +
                                " holds values out of range; they were brought into range");
    return read;
}
