#include "gameplay/TownBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "art/GameArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/TownMap.h"
#include "prefabs/Scenery.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"

using namespace engine;

namespace scenes::town {

namespace {

constexpr float kKerbWidth = 2.5f;        ///< m of pavement on each side
constexpr float kDashLength = 3.0f;       ///< m
constexpr float kDashSpacing = 10.0f;     ///< m from one dash to the next
constexpr float kBuildingSetback = 8.0f;  ///< m from the pavement to a building's front

const Color kTarmac{0.22f, 0.22f, 0.24f, 1.0f};
const Color kKerb{0.62f, 0.62f, 0.6f, 1.0f};
const Color kGrass{0.3f, 0.52f, 0.25f, 1.0f};
const Color kMarking{0.95f, 0.95f, 0.9f, 1.0f};
const Color kLampPost{0.2f, 0.2f, 0.22f, 1.0f};

/// The kinds of building the blocks are lined with, taken in turn.
struct BuildingKind {
    Vector3 size;         ///< m: frontage, height, depth
    art::Surface facade;  ///< one storey of wall, tiled over every side
    float bayWidth;       ///< m of wall one facade tile covers
    Color tint;           ///< over the facade's own colours
    Color roof;
};
constexpr float kStorey = 3.5f;  ///< m, one facade tile's height
const BuildingKind kBuildings[] = {
    {{18.0f, 12.0f, 14.0f},
     art::Surface::BrickFacade,
     7.0f,
     {1.0f, 1.0f, 1.0f, 1.0f},
     {0.35f, 0.3f, 0.3f, 1.0f}},  // brick terrace
    {{14.0f, 24.0f, 14.0f},
     art::Surface::GlassFacade,
     3.5f,
     {0.9f, 0.95f, 1.0f, 1.0f},
     {0.5f, 0.52f, 0.55f, 1.0f}},  // office block
    {{22.0f, 8.0f, 16.0f},
     art::Surface::BrickFacade,
     7.0f,
     {1.0f, 0.95f, 0.8f, 1.0f},
     {0.45f, 0.42f, 0.38f, 1.0f}},  // shops
    {{12.0f, 32.0f, 12.0f},
     art::Surface::GlassFacade,
     3.0f,
     {0.75f, 0.85f, 0.95f, 1.0f},
     {0.4f, 0.42f, 0.46f, 1.0f}},  // tower
    {{16.0f, 10.0f, 12.0f},
     art::Surface::BrickFacade,
     7.0f,
     {0.85f, 0.7f, 0.65f, 1.0f},
     {0.3f, 0.28f, 0.28f, 1.0f}},  // flats
};
constexpr float kRoofThickness = 0.4f;  ///< m of the roof slab standing proud of the walls
constexpr float kRoofOverhang = 0.3f;   ///< m on every side
constexpr float kBuildingGap = 6.0f;    ///< m between neighbours

std::shared_ptr<PhysicMaterial> RoadMaterial() {
    MOTA_GroundMaterials* grounds = MOTA_GroundMaterials::Instance();
    if (!grounds || grounds->frictions.empty()) return nullptr;
    return grounds->frictions[0].groundMaterial;
}

Vector3 Along(const Street& street, float offset, float across, float y) {
    return street.alongZ ? Vector3(street.center.x + across, y, street.center.z + offset)
                         : Vector3(street.center.x + offset, y, street.center.z + across);
}
Vector3 Size(const Street& street, float along, float across, float height) {
    return street.alongZ ? Vector3(across, height, along) : Vector3(along, height, across);
}

/// True where the run [from, to] along `street` lies inside a crossing with another street.
bool InCrossing(const Street& street, float from, float to) {
    if (street.alongZ) {
        for (float z : kCrossingZ) {
            const float half = kCrossWidth * 0.5f + kKerbWidth;
            const float at = z - street.center.z;
            if (to > at - half && from < at + half) return true;
        }
        return false;
    }
    const float half = kAvenueWidth * 0.5f + kKerbWidth;
    const float at = -street.center.x;
    return to > at - half && from < at + half;
}

void BuildStreet(const Street& street, Transform* parent,
                 const std::shared_ptr<PhysicMaterial>& ground) {
    GameObject* asphalt = MakeBlock(street.name, parent, Along(street, 0.0f, 0.0f, -0.5f),
                                    Size(street, street.length, street.width, 1.0f), kTarmac);
    auto* collider = asphalt->AddComponent<BoxCollider>();
    if (ground) collider->SetSharedMaterial(ground);

    // Kerbs and dashes in steps, left out where another street crosses.
    const float half = street.length * 0.5f;
    for (float at = -half; at < half; at += kDashSpacing) {
        const float to = std::min(at + kDashSpacing, half);
        if (InCrossing(street, at, to)) continue;
        const float mid = (at + to) * 0.5f;
        for (float side : {-1.0f, 1.0f})
            art::Dress(
                MakeBlock("Kerb", parent,
                          Along(street, mid, side * (street.width + kKerbWidth) * 0.5f, 0.08f),
                          Size(street, to - at, kKerbWidth, 0.16f), kKerb),
                art::Surface::Kerb);
        MakeBlock("Marking", parent, Along(street, at + kDashLength * 0.5f, 0.0f, 0.005f),
                  Size(street, kDashLength, 0.2f, 0.01f), kMarking);
    }
}

/// A building standing at `base` (the middle of its footprint on the ground): walls wearing
/// whole storeys and bays of its facade, and a roof slab over them so the top is no wall.
void BuildBuilding(Transform* parent, const BuildingKind& building, Vector3 base) {
    const Vector3 size{building.size.z, building.size.y, building.size.x};  // x across the avenue
    GameObject* walls = MakeBlock("Building", parent, base + Vector3(0.0f, size.y * 0.5f, 0.0f),
                                  size, building.tint);
    const Vector2 repeats{std::max(1.0f, std::round(building.size.x / building.bayWidth)),
                          std::max(1.0f, std::round(building.size.y / kStorey))};
    art::Dress(walls, building.facade, repeats);
    walls->GetComponent<MeshRenderer>()->material()->SetColor(building.tint);
    MakeBlock("Roof", parent, base + Vector3(0.0f, size.y + kRoofThickness * 0.5f - 0.05f, 0.0f),
              {size.x + 2.0f * kRoofOverhang, kRoofThickness, size.z + 2.0f * kRoofOverhang},
              building.roof);
}

/// Buildings along both sides of the avenue, block by block between the cross streets.
void BuildBlocks(Transform* parent) {
    std::vector<float> edges = {-40.0f};
    for (float z : kCrossingZ) {
        edges.push_back(z - kCrossWidth * 0.5f - kKerbWidth);
        edges.push_back(z + kCrossWidth * 0.5f + kKerbWidth);
    }
    edges.push_back(kTownEndZ);
    std::size_t kind = 0;
    for (std::size_t block = 0; block + 1 < edges.size(); block += 2) {
        for (float side : {-1.0f, 1.0f}) {
            float z = edges[block] + kBuildingGap;
            while (true) {
                const BuildingKind& building = kBuildings[kind % std::size(kBuildings)];
                if (z + building.size.x > edges[block + 1]) break;
                ++kind;
                const float x = side * (kAvenueWidth * 0.5f + kKerbWidth + kBuildingSetback +
                                        building.size.z * 0.5f);
                BuildBuilding(parent, building, {x, 0.0f, z + building.size.x * 0.5f});
                z += building.size.x + kBuildingGap;
            }
        }
    }
}

/// Lamp posts on the avenue's pavements, every 40 m.
void BuildLamps(Transform* parent) {
    constexpr float kLampSpacing = 40.0f;  ///< m
    const Street avenue = Streets().front();
    for (float z = 20.0f; z < kTownEndZ; z += kLampSpacing) {
        if (InCrossing(avenue, z - avenue.center.z - 1.0f, z - avenue.center.z + 1.0f)) continue;
        for (float side : {-1.0f, 1.0f})
            MakeBlock("Lamp", parent, {side * (kAvenueWidth * 0.5f + kKerbWidth - 0.5f), 3.0f, z},
                      {0.2f, 6.0f, 0.2f}, kLampPost);
    }
}

}  // namespace

/// Unseen walls round the grass, so that a bus driven past the town's last street stops at the
/// edge of the world instead of falling off it.
void BuildTownEdge(Transform* parent, const Vector3& centre, const Vector3& size) {
    constexpr float kHeight = 4.0f;     ///< m
    constexpr float kThickness = 2.0f;  ///< m
    const Vector3 half = size * 0.5f;
    const struct {
        Vector3 offset, size;
    } kWalls[] = {
        {{-half.x, 0.0f, 0.0f}, {kThickness, kHeight, size.z}},
        {{half.x, 0.0f, 0.0f}, {kThickness, kHeight, size.z}},
        {{0.0f, 0.0f, -half.z}, {size.x, kHeight, kThickness}},
        {{0.0f, 0.0f, half.z}, {size.x, kHeight, kThickness}},
    };
    for (const auto& wall : kWalls) {
        GameObject* edge = GameObject::Create("TownEdge", parent);
        edge->transform()->SetLocalPosition(centre + wall.offset +
                                            Vector3{0.0f, kHeight * 0.5f, 0.0f});
        edge->AddComponent<BoxCollider>()->SetSize(wall.size);
    }
}

void BuildTown(Transform* parent) {
    const Vector3 grassCentre{0.0f, -0.52f, kNextCityZ * 0.5f};
    const Vector3 grassSize{600.0f, 1.0f, kNextCityZ + 400.0f};
    GameObject* grass = MakeBlock("Grass", parent, grassCentre, grassSize, kGrass);
    art::Dress(grass, art::Surface::Grass, {grassSize.x / 4.0f, grassSize.z / 4.0f});
    grass->AddComponent<BoxCollider>();
    BuildTownEdge(parent, {grassCentre.x, 0.0f, grassCentre.z}, grassSize);
    const std::shared_ptr<PhysicMaterial> ground = RoadMaterial();
    for (const Street& street : Streets()) BuildStreet(street, parent, ground);
    BuildBlocks(parent);
    BuildLamps(parent);

    GameObject* sun = GameObject::Create("Sun", parent);
    sun->transform()->SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>()->type = LightType::Directional;
}

}  // namespace scenes::town
