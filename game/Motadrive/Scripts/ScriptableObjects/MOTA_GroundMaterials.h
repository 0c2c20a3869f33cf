#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {
class AudioClip;
class Prefab;
}  // namespace engine

/// Tyre friction, sound, particles and skid marks per ground surface; one shared asset.
class MOTA_GroundMaterials : public engine::Object {
  public:
    struct GroundMaterialFrictions {
        /// Identifies the surface: compared by identity with a contact's shared material.
        std::shared_ptr<engine::PhysicMaterial> groundMaterial;
        float forwardStiffness = 1.0f;   ///< unitless tyre friction factor
        float sidewaysStiffness = 1.0f;  ///< unitless tyre friction factor
        float slip = 0.25f;              ///< unitless, total slip from which a wheel skids
        float damp = 1.0f;               ///< N·m per rad/s of wheel spin
        float volume = 1.0f;             ///< [0, 1], skid sound volume
        std::shared_ptr<engine::Prefab> groundParticles;
        std::shared_ptr<engine::AudioClip> groundSound;
        std::shared_ptr<engine::Prefab> skidmark;
    };

    struct TerrainFrictions {
        struct SplatmapIndexes {
            int index = 0;  ///< entry of frictions used where the layer is painted
        };
        std::shared_ptr<engine::PhysicMaterial> groundMaterial;
        std::vector<SplatmapIndexes> splatmapIndexes;  ///< one per terrain texture layer
    };

    static std::shared_ptr<MOTA_GroundMaterials> instance;

    /// Entry 0 is the default surface: a contact that matches no entry uses it.
    std::vector<GroundMaterialFrictions> frictions;
    std::vector<TerrainFrictions> terrainFrictions;

    /// The asset "MOTA_GroundMaterials"; none while it is missing or of another type.
    static MOTA_GroundMaterials* Instance();

    /// Each physics material is written inline: {"name", "dynamicFriction", "staticFriction",
    /// "bounciness"}. A terrain's material must not be one of the surfaces: those match first.
    void FromJson(const nlohmann::json& json);

    /// The surface or terrain material carrying this name, for scenes that lay the ground;
    /// none otherwise.
    std::shared_ptr<engine::PhysicMaterial> FindMaterial(std::string_view materialName) const;
};
