#pragma once
#include <memory>
#include <string_view>

namespace engine {

class Texture2D;

/// The texture `name` among the resources: the PNG file "<name>.png" (a maintainer's image in
/// the --resources folder or one built in), else the JSON texture asset "<name>". Loaded once
/// and kept by name. A missing or unreadable image is an error line naming the file and the
/// placeholder, kept under the name so the line is written once.
std::shared_ptr<Texture2D> LoadTexture(std::string_view name);

/// The PNG file "<name>.png" when the resources hold one, else null without a line (callers
/// that paint their own picture in its place). An unreadable file is an error line naming it
/// and the placeholder.
std::shared_ptr<Texture2D> LoadTextureFileIfPresent(std::string_view name);

/// What stands for an image that could not be read: plain mid-grey, 8 × 8 px, named
/// "Placeholder". One instance for the run.
std::shared_ptr<Texture2D> PlaceholderTexture();

}  // namespace engine
