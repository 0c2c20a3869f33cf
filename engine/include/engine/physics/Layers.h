#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// A set of the 32 object layers, layer i being bit (1 << i). Converts to and from int so
/// masks combine with the usual bit operators.
struct LayerMask {
    static constexpr int kLayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount &&
               ((static_cast<std::uint32_t>(value) >> layer) & 1u) != 0;
    }
    /// The mask holding only this layer; 0 outside 0..31.
    static constexpr LayerMask Of(int layer) {
        return layer >= 0 && layer < kLayerCount ? LayerMask(static_cast<int>(1u << layer))
                                                 : LayerMask(0);
    }

    /// Built-in names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
    /// -1 for a name no layer carries.
    static int NameToLayer(std::string_view name);
    /// "" for an unnamed layer or an index outside 0..31.
    static std::string LayerToName(int layer);
    /// The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    /// Names a layer for the whole run (the game's settings name their vehicle layers). An
    /// index outside 0..31 is an error line and changes nothing; "" clears the name.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
