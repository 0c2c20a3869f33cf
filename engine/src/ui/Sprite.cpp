/*
 * Describes a region of a texture with its pivot and border, filled in by Create or read from
 * JSON, and finds the texture by name when asked. Reading is partial: a field that is missing or
 * malformed keeps the value the sprite already had. The texture is held weakly together with the
 * name it was found under, so a sprite does not keep it loaded.
 */
#include "engine/ui/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/data/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureResources.h"

namespace engine {

namespace {
/// Reads an array of `n` numbers; anything else keeps `out` and reports it.
template <size_t N>
bool ReadNumbers(const nlohmann::json& json, const char* key, const std::string& sprite,
                 float (&out)[N]) {
    auto it = json.find(key);
    // A missing key is allowed and passes in silence, while a wrong shape is logged.
    if (it == json.end()) return false;
    if (!it->is_array() || it->size() != N) {
        Debug::LogError("Sprite " + sprite + ": \"" + key + "\" needs " + std::to_string(N) +
                        " numbers");
        return false;
    }
    // Gathered aside first, so a bad third element cannot leave the first two already overwritten.
    float values[N];
    for (size_t i = 0; i < N; ++i) {
        if (!(*it)[i].is_number()) {
            Debug::LogError("Sprite " + sprite + ": \"" + key + "\" needs " + std::to_string(N) +
                            " numbers");
            return false;
        }
        values[i] = (*it)[i].get<float>();
    }
    for (size_t i = 0; i < N; ++i) out[i] = values[i];
    return true;
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::string textureName, Rect rect,
                                       Vector2 pivot, Vector4 border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->textureName = std::move(textureName);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->border = border;
    return sprite;
}

void Sprite::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return;
    if (auto it = json.find("texture"); it != json.end() && it->is_string())
        textureName = it->get<std::string>();
    // Left unset on purpose of the return value: it is read only when ReadNumbers has filled it.
    float r[4];
    if (ReadNumbers(json, "rect", name, r)) rect = {r[0], r[1], r[2], r[3]};
    float p[2];
    if (ReadNumbers(json, "pivot", name, p)) pivot = {p[0], p[1]};
    float b[4];
    if (ReadNumbers(json, "border", name, b)) border = {b[0], b[1], b[2], b[3]};
}

std::shared_ptr<Texture2D> Sprite::texture() const {
    // The cached texture is used only while something else keeps it alive and textureName is
    // unchanged; otherwise the name is looked up again.
    if (auto cached = texture_.lock(); cached && resolvedName_ == textureName) return cached;
    // Painted textures are added by name; any other name may be an image among the resources.
    // Without either the sprite draws as a plain shape.
    auto found = std::dynamic_pointer_cast<Texture2D>(Resources::Find(textureName));
    if (!found && !textureName.empty()) found = LoadTextureFileIfPresent(textureName);
    // A failed lookup stores null, so the next call searches again.
    texture_ = found;
    resolvedName_ = textureName;
    return found;
}

}  // namespace engine
