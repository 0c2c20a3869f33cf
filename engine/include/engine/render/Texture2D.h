#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace engine {

enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };
enum class FilterMode { Point, Bilinear, Trilinear };

/// Base of every image a material can sample.
class Texture : public Object {
  public:
    int width() const { return width_; }
    int height() const { return height_; }

    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;
    int anisoLevel = 1;

    /// Grows on every Apply; the window host re-uploads when it changes.
    std::uint64_t contentVersion() const { return version_; }

  protected:
    int width_ = 0;
    int height_ = 0;
    std::uint64_t version_ = 0;
};

/// A 2D image in 8-bit RGBA kept in memory. The game ships no image files, so its textures are
/// authored as a size and a fill colour (JSON {"type":"Texture2D","width":4,"height":4,
/// "color":[1,0,0,1]}) or painted in code; PNG files among the resources load through
/// LoadTexture (engine/render/TextureResources.h).
class Texture2D : public Texture {
  public:
    Texture2D() : Texture2D(1, 1) {}
    /// Sides below one pixel become one pixel, with an error line.
    Texture2D(int width, int height);

    /// Out-of-range pixels: reads give clear, writes are an error line and go nowhere.
    Color GetPixel(int x, int y) const;
    /// A new size with every pixel clear; sides below one pixel become one, with an error line.
    void Reinitialize(int width, int height);
    void SetPixel(int x, int y, Color color);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    /// The array must hold width × height pixels, row by row from the bottom.
    void SetPixels32(const std::vector<Color32>& pixels);
    void Fill(Color color);
    /// Marks the pixels as changed for the renderer.
    void Apply() { ++version_; }

    bool isReadable() const { return readable_; }
    void SetReadable(bool readable) { readable_ = readable; }

    void FromJson(const nlohmann::json& json);

  private:
    bool InRange(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    std::vector<Color32> pixels_;
    bool readable_ = true;
};

}  // namespace engine
