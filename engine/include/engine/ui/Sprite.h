#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"

namespace engine {

class Texture2D;

/// A named picture: a rectangle of a texture. Loaded by name from the resources
/// ({"type": "Sprite", "texture": ..., "rect": [x, y, w, h], "pivot": [x, y],
/// "border": [left, bottom, right, top]}) or made in code and added with Resources::Add.
class Sprite : public Object {
  public:
    std::string textureName;
    Rect rect;                  ///< texels
    Vector2 pivot{0.5f, 0.5f};  ///< normalized within rect
    Vector4 border;             ///< texels kept unscaled by sliced images: left, bottom, right, top

    static std::shared_ptr<Sprite> Create(std::string name, std::string textureName, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, Vector4 border = {});
    void FromJson(const nlohmann::json& json);

    /// The texture named `textureName`, found in the resources on first use and kept while it
    /// lives (a renamed texture is looked up again); null when there is none.
    std::shared_ptr<Texture2D> texture() const;

  private:
    mutable std::weak_ptr<Texture2D> texture_;
    mutable std::string resolvedName_;
};

}  // namespace engine
