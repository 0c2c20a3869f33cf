/*
 * Keeps an array of culling entries in step with renderers that each store their own slot in it.
 * Add and Remove maintain that link and the transform watch; Refresh then picks, per entry,
 * between a full rebuild, a cheap move and no box work.
 */
#include "CullList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine::detail {

CullList::~CullList() {
    for (Entry& e : entries_) {
        Renderer* r = e.renderer;
        // Renderers can outlive the list, so the watch and the slot are undone here; a slot of -1
        // means unlisted and lets Add accept the renderer again.
        if (r->watching_) r->transform()->RemoveObserver(r);
        r->watching_ = false;
        r->cullSlot_ = -1;
    }
}

void CullList::Add(Renderer* renderer) {
    if (!renderer || renderer->cullSlot_ >= 0) return;
    const Mesh* mesh = nullptr;
    if (renderer->KeptMesh(mesh))
        renderer->watching_ = renderer->transform()->AddObserver(renderer);
    renderer->cullSlot_ = static_cast<int>(entries_.size());
    Entry& e = entries_.emplace_back();
    e.renderer = renderer;
    // Read here because Refresh rereads layers only after the global change count moves.
    e.layer = renderer->gameObject()->layer();
}

void CullList::Remove(Renderer* renderer) {
    if (!renderer || renderer->cullSlot_ < 0) return;
    if (renderer->watching_) renderer->transform()->RemoveObserver(renderer);
    renderer->watching_ = false;
    const auto slot = static_cast<std::size_t>(renderer->cullSlot_);
    renderer->cullSlot_ = -1;
    // The last entry fills the gap, so order is not kept: removing A from A, B, C leaves C, B. C's
    // stored slot must become 0, or MarkMoved would reach the wrong entry.
    if (slot + 1 != entries_.size()) {
        entries_[slot] = entries_.back();
        entries_[slot].renderer->cullSlot_ = static_cast<int>(slot);
    }
    entries_.pop_back();
}

void CullList::MakeBox(Entry& e) {
    e.box = e.renderer->bounds();
    const Mesh* mesh = nullptr;
    // Without a watch no move would be reported, so mesh stays null and Refresh rebuilds the box
    // each time.
    e.mesh = e.renderer->watching_ && e.renderer->KeptMesh(mesh) ? mesh : nullptr;
    e.meshVersion = e.mesh ? e.mesh->contentVersion() : 0;
    if (e.mesh) e.local = e.renderer->localBounds();
    e.moved = false;
}

void CullList::MoveBox(Entry& e) {
    e.box = TransformBounds(e.renderer->BoundsFrame(), e.local);
    e.moved = false;
}

void CullList::Refresh() {
    const bool relayer = GameObject::layerChanges() != seenLayerChanges_;
    const bool remesh = MeshFilter::assignments() != seenMeshAssignments_;
    seenLayerChanges_ = GameObject::layerChanges();
    seenMeshAssignments_ = MeshFilter::assignments();
    for (Entry& e : entries_) {
        e.shown = false;
        if (relayer) e.layer = e.renderer->gameObject()->layer();
        // A new entry has no mesh yet and so gets its first box here. After any mesh assignment,
        // remesh short-circuits the test before the kept pointer is read.
        if (remesh || !e.mesh || e.mesh->contentVersion() != e.meshVersion)
            MakeBox(e);
        else if (e.moved)
            MoveBox(e);
    }
}

}  // namespace engine::detail
