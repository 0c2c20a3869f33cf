/*
 * Finds a texture by name and falls back to a grey placeholder. LoadTexture tries the kept
 * resources, then a PNG file, then an asset under the bare name. A decoded file or the placeholder
 * is stored in Resources, so later calls end at the first lookup. Missing PNG files are remembered
 * separately, which lets LoadTextureFileIfPresent answer null without asking for the file again.
 */
#include "engine/render/TextureResources.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>

#include "engine/core/Debug.h"
#include "engine/data/Resources.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

/// Names looked for without a file, with the resources folder they were looked for in: a
/// sprite drawn every frame asks again each time, and the disk is asked once.
class Misses {
  public:
    bool Contains(const std::string& key) {
        std::lock_guard lock(mutex_);
        return keys_.contains(key);
    }
    void Add(std::string key) {
        std::lock_guard lock(mutex_);
        keys_.insert(std::move(key));
    }

  private:
    std::mutex mutex_;
    std::unordered_set<std::string> keys_;
};

Misses& FileMisses() {
    static Misses misses;
    return misses;
}

std::string FileName(std::string_view name) {
    return std::string(name) + ".png";
}

/// The image in `bytes`, or the placeholder after an error line naming `file`.
std::shared_ptr<Texture2D> Decode(std::string_view name, const std::string& file,
                                  const std::string& bytes) {
    auto texture = std::make_shared<Texture2D>();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (!ImageConversion::LoadImage(*texture, std::span(data, bytes.size()))) {
        Debug::LogError("Texture " + file +
                        " is not a PNG image that can be read; a placeholder is shown");
        return PlaceholderTexture();
    }
    // Keeps the part after the last slash: "ui/star" gives "star". Without a slash rfind gives
    // npos, and npos + 1 wraps to 0, keeping the whole name.
    texture->name = std::string(name.substr(name.rfind('/') + 1));
    texture->filterMode = FilterMode::Trilinear;
    return texture;
}

}  // namespace

std::shared_ptr<Texture2D> PlaceholderTexture() {
    // Built once on first use and shared by all callers, so changing its pixels would change it
    // everywhere it is shown.
    static const std::shared_ptr<Texture2D> placeholder = [] {
        auto texture = std::make_shared<Texture2D>(8, 8);
        texture->name = "Placeholder";
        texture->Fill(Color(0.5f, 0.5f, 0.5f, 1.0f));
        texture->filterMode = FilterMode::Point;
        texture->Apply();
        return texture;
    }();
    return placeholder;
}

std::shared_ptr<Texture2D> LoadTextureFileIfPresent(std::string_view name) {
    if (auto kept = std::dynamic_pointer_cast<Texture2D>(Resources::Find(name))) return kept;
    const std::string file = FileName(name);
    // The directory is part of the key, so a miss in one resources folder does not hide the file
    // after a switch to another.
    std::string missKey = Resources::directory() + '\n' + file;
    if (FileMisses().Contains(missKey)) return nullptr;
    const std::optional<std::string> bytes = Resources::LoadText(file);
    if (!bytes) {
        FileMisses().Add(std::move(missKey));
        return nullptr;
    }
    auto texture = Decode(name, file, *bytes);
    // Also stores the placeholder Decode returns for a broken file, so the error is not repeated
    // while the entry is kept.
    Resources::Add(std::string(name), texture);
    return texture;
}

std::shared_ptr<Texture2D> LoadTexture(std::string_view name) {
    if (auto kept = std::dynamic_pointer_cast<Texture2D>(Resources::Find(name))) return kept;
    if (auto image = LoadTextureFileIfPresent(name)) return image;
    if (Resources::LoadText(name)) {
        if (auto asset = Resources::Load<Texture2D>(name)) return asset;
    }
    Debug::LogError("Texture " + FileName(name) + " was not found; a placeholder is shown");
    auto placeholder = PlaceholderTexture();
    // While this entry stays, both loaders return the placeholder for the name, even if a file
    // appears later.
    Resources::Add(std::string(name), placeholder);
    return placeholder;
}

}  // namespace engine
