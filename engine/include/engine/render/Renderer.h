#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace engine {

class RenderSystem;
class Mesh;
namespace detail {
class CullList;
}

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

/// Base of everything that draws geometry. Holds the material slots: `sharedMaterials` are the
/// assets as assigned (shared with other renderers); `materials()` gives each slot this
/// renderer's own copy, made on first access and kept in the slot from then on, so changing it
/// leaves the shared asset and every other renderer alone.
class Renderer : public Behaviour, private TransformObserver {
  public:
    ~Renderer() override;

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return slots_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// Slot 0, or null without slots.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// Every slot as this renderer's own instance, named "<name> (Instance)"; empty slots stay
    /// empty.
    const std::vector<std::shared_ptr<Material>>& materials();
    /// Slot 0 as this renderer's instance; the other slots stay shared.
    std::shared_ptr<Material> material();
    /// Assigned materials count as this renderer's own: later reads do not copy them again.
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    void SetMaterial(std::shared_ptr<Material> material);

    /// The axis-aligned world box around the geometry, following the transform; a renderer
    /// without geometry gives a zero-size box at its position.
    Bounds bounds() const;
    /// The box in the space of the transform the geometry follows.
    virtual Bounds localBounds() const;

    /// Drawn by at least one camera in the last rendered frame.
    bool isVisible() const;

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    /// False when the renderer has no geometry now.
    virtual bool GeometryBounds(Bounds& out) const = 0;
    /// The frame the local bounds are given in.
    virtual const Matrix4x4& BoundsFrame() const;
    /// Names the geometry's current shape (an asset's id and its content version) so the world
    /// box can be kept while neither it nor the transform changes; false for geometry that
    /// changes without telling (particles, trails, skinning).
    virtual bool GeometryKey(int& id, std::uint64_t& version) const { return false; }
    /// True for geometry whose box changes only with the transform and `mesh`'s content
    /// (null while there is none), so culling may keep the box until one of them changes.
    virtual bool KeptMesh(const Mesh*& mesh) const { return false; }

  private:
    friend class detail::CullList;
    std::shared_ptr<Material> InstanceOf(size_t slot);
    void OnTransformMoved(Transform& transform) override;

    std::vector<std::shared_ptr<Material>> slots_;
    std::vector<bool> owned_;  ///< per slot: the material is this renderer's own instance
    RenderSystem* system_ = nullptr;
    int cullSlot_ = -1;      ///< the entry in the render system's cull list while listed
    bool watching_ = false;  ///< this renderer watches its transform
    // The last world box and what it was made from: thousands of still renderers are culled
    // every frame, and each then costs a few compares instead of a matrix and a box.
    mutable Bounds worldBounds_;
    mutable std::uint64_t boundsPose_ = 0;
    mutable std::uint64_t boundsGeometryVersion_ = 0;
    mutable int boundsGeometry_ = 0;
    mutable bool boundsKept_ = false;
};

/// Transforms a local box to the axis-aligned box around it in the matrix's target space.
Bounds TransformBounds(const Matrix4x4& matrix, const Bounds& local);

}  // namespace engine
