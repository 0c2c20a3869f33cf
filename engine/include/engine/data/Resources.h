#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace engine {

struct EmbeddedFile {
    const char* path;  ///< relative to resources/, e.g. "MOTA_Settings.json"
    const unsigned char* data;
    size_t size;
};

/// Installs the files compiled into the binary (generated at build time).
void RegisterEmbeddedResources();

/// Assets by name. A name is a path below resources/ without its extension. JSON assets
/// carry their class in "type"; Load<T> builds a T through T::FromJson(json) and caches it.
/// A missing or wrongly typed asset reads empty and is looked up again on the next load.
/// Code-authored assets (sprites, clips, meshes) are added with Add.
class Resources {
  public:
    static void SetEmbedded(const EmbeddedFile* files, size_t count);
    /// Files in this directory take the place of the embedded ones (tests, modding). A
    /// directory that does not exist is an error line; the embedded files still serve.
    static void SetDirectory(std::string directory);
    static const std::string& directory();

    /// The raw text of a resource file ("name.json", "name.txt" or "name").
    static std::optional<std::string> LoadText(std::string_view name);
    static std::optional<nlohmann::json> LoadJson(std::string_view name);

    static void Add(std::string name, std::shared_ptr<Object> asset);
    static std::shared_ptr<Object> Find(std::string_view name);
    static void Remove(std::string_view name);
    /// Forgets every cached and added asset.
    static void Clear();

    template <class T>
    static std::shared_ptr<T> Load(std::string_view name);

  private:
    using JsonReader = void (*)(Object& asset, const nlohmann::json& json);
    /// Reads the JSON asset `name` into `asset` when its "type" names the asset's class.
    static bool ReadJsonAsset(std::string_view name, Object& asset, JsonReader read);
};

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view name) {
    if (auto found = Find(name)) return std::dynamic_pointer_cast<T>(found);
    if constexpr (requires(T & t, const nlohmann::json& j) { t.FromJson(j); }) {
        auto asset = std::make_shared<T>();
        const JsonReader read = [](Object& o, const nlohmann::json& j) {
            static_cast<T&>(o).FromJson(j);
        };
        if (!ReadJsonAsset(name, *asset, read)) return nullptr;
        Add(std::string(name), asset);
        return asset;
    } else {
        return nullptr;
    }
}

}  // namespace engine
