#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

#include "Motadrive/Scripts/Customization/MOTA_CustomizationData.h"
#include "Motadrive/Scripts/Interface/IMOTA_LoadoutComponent.h"

/// What a vehicle wears: paint, spoiler, siren, wheels, decals, neon, performance levels and
/// the tuning record. Stored as one JSON text; an index of -1 means "none".
class MOTA_CustomizationLoadout : public IMOTA_LoadoutComponent {
  public:
    static constexpr int maxLevel = 5;
    /// Paint of a body that was never painted.
    static constexpr engine::Color unpainted{1.0f, 1.0f, 1.0f, 0.0f};

    engine::Color paint = unpainted;
    int spoiler = -1;
    int siren = -1;
    int wheel = -1;  ///< into the changeable-wheels asset
    int engineLevel = 0;
    int handlingLevel = 0;
    int brakeLevel = 0;
    int speedLevel = 0;
    int decalIndexFront = -1;
    int decalIndexBack = -1;
    int decalIndexLeft = -1;
    int decalIndexRight = -1;
    int neonIndex = -1;
    /// Shared with the tuning manager, which tunes this very record.
    std::shared_ptr<MOTA_CustomizationData> customizationData =
        std::make_shared<MOTA_CustomizationData>();

    /// Takes over the state of the given upgrade manager; other components change nothing.
    void UpdateLoadout(engine::Behaviour* component) override;

    std::string ToJsonText() const;
    /// The loadout stored under `key`. Text that is not a loadout, or holds a value of another
    /// type, gives a default loadout; levels outside 0..5 are clamped and indices below -1
    /// become -1. Each of these is one error line; nothing throws.
    static std::unique_ptr<MOTA_CustomizationLoadout> FromJsonText(std::string_view text,
                                                                   std::string_view key);
};
