#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Bounds.h"

namespace engine {

class Mesh;
class Renderer;

namespace detail {

/// The renderers a render system culls, with what culling reads kept side by side in one array:
/// a renderer that did not move, change its mesh or its layer costs a few compares and no visit
/// to its object. Mesh renderers hear their transform move (they watch it); the other kinds,
/// whose geometry changes without telling, have their box made again every frame.
class CullList {
  public:
    struct Entry {
        Bounds box;    ///< world box
        Bounds local;  ///< the box in its frame while `mesh` is set: a move costs one transform
        Renderer* renderer = nullptr;
        const Mesh* mesh = nullptr;  ///< the box follows its content; null: made every frame
        std::uint64_t meshVersion = 0;
        int layer = 0;
        bool moved = true;   ///< the box waits to be made again
        bool shown = false;  ///< passed a camera's tests this frame
    };

    CullList() = default;
    CullList(const CullList&) = delete;
    CullList& operator=(const CullList&) = delete;
    ~CullList();

    /// A renderer already listed is ignored.
    void Add(Renderer* renderer);
    void Remove(Renderer* renderer);
    void MarkMoved(int slot) { entries_[static_cast<std::size_t>(slot)].moved = true; }
    bool shown(int slot) const { return entries_[static_cast<std::size_t>(slot)].shown; }

    /// Brings every box and layer up to date and clears the shown marks; once a frame before
    /// the cameras cull.
    void Refresh();

    std::vector<Entry>& entries() { return entries_; }

  private:
    static void MakeBox(Entry& entry);
    /// The kept local box through the frame as it stands now: for a renderer that only moved.
    static void MoveBox(Entry& entry);

    std::vector<Entry> entries_;
    std::uint64_t seenLayerChanges_ = 0;
    std::uint64_t seenMeshAssignments_ = 0;
};

}  // namespace detail
}  // namespace engine
