#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// A shader with its property values (colours, floats, vectors, textures by name) and its
/// keywords. Shared by every renderer that lists it; `Renderer::materials()` hands out
/// per-renderer copies. Properties by name are looked up through Shader::PropertyToID; hot
/// paths keep the id. A property never set reads as zero (colour (0,0,0,0), no texture), except
/// the main colour "_Color", which starts white.
class Material : public Object {
  public:
    Material();
    explicit Material(std::shared_ptr<Shader> shader);
    /// A new material with this one's shader, properties, keywords and render queue.
    std::shared_ptr<Material> Clone() const;

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    /// Null keeps the current shader, with an error line.
    void SetShader(std::shared_ptr<Shader> shader);

    Color color() const { return GetColor(ColorId()); }
    void SetColor(Color color) { SetColor(ColorId(), color); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(MainTexId()); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainTexId(), texture); }
    /// How often the main texture repeats across the mesh's uvs ("_MainTex_ST" xy); (1, 1)
    /// until set, so a long road can repeat its asphalt every few metres.
    Vector2 mainTextureScale() const;
    void SetMainTextureScale(Vector2 scale);

    void SetColor(std::string_view property, Color color);
    void SetColor(int id, Color color);
    Color GetColor(std::string_view property) const;
    Color GetColor(int id) const;
    void SetFloat(std::string_view property, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view property) const;
    float GetFloat(int id) const;
    void SetInt(std::string_view property, int value) { SetFloat(property, float(value)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetVector(std::string_view property, Vector4 value);
    void SetVector(int id, Vector4 value);
    Vector4 GetVector(std::string_view property) const;
    Vector4 GetVector(int id) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    std::shared_ptr<Texture> GetTexture(int id) const;
    /// True once the property has been given a value.
    bool HasProperty(std::string_view property) const;
    bool HasProperty(int id) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }
    void SetShaderKeywords(std::vector<std::string> keywords);

    int renderQueue = 2000;

    /// Takes every property and keyword of `other`; the shader stays.
    void CopyPropertiesFromMaterial(const Material& other);

    /// {"type":"Material","shader":"Standard","color":[r,g,b,a],"colors":{"_EmissionColor":[..]},
    /// "floats":{"_Glossiness":0.5},"textures":{"_MainTex":"resource name"},"keywords":[..],
    /// "renderQueue":2000}; unknown or mistyped members are skipped with an error line.
    void FromJson(const nlohmann::json& json);

    /// Grows on every change; renderers and the window host compare it.
    std::uint64_t contentVersion() const { return version_; }

  private:
    enum class Kind { Color, Float, Vector, Texture };
    struct Property {
        int id;
        Kind kind;
        Vector4 value;
        std::shared_ptr<Texture> texture;
    };
    static int ColorId();
    static int MainTexId();
    static int MainTexScaleOffsetId();
    Property* Find(int id);
    const Property* Find(int id) const;
    void Store(int id, Kind kind, Vector4 value, std::shared_ptr<Texture> texture);

    std::shared_ptr<Shader> shader_;
    std::vector<Property> properties_;
    std::vector<std::string> keywords_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
