/*
 * Stores a material's values in one flat list keyed by the integer ids that Shader::PropertyToID
 * gives, beside a list of enabled keywords. The typed setters all end in Store and the getters in
 * Find, so a value has one home whatever type it was set as. Setters that change properties,
 * keywords or the shader advance version_, which lets a holder of an earlier count see that
 * something changed. FromJson goes through the same setters for properties and keywords, and
 * reports entries it has to skip.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "RenderJson.h"
#include "engine/core/Debug.h"
#include "engine/render/TextureResources.h"

namespace engine {

// The id is looked up on the first call only; the static keeps it for the rest of the run.
int Material::ColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int Material::MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

int Material::MainTexScaleOffsetId() {
    static const int id = Shader::PropertyToID("_MainTex_ST");
    return id;
}

// The vector packs scale in x, y and offset in z, w. An unset property means scale 1, so presence
// is tested first instead of relying on GetVector's fallback.
Vector2 Material::mainTextureScale() const {
    if (!HasProperty(MainTexScaleOffsetId())) return {1.0f, 1.0f};
    const Vector4 st = GetVector(MainTexScaleOffsetId());
    return {st.x, st.y};
}

void Material::SetMainTextureScale(Vector2 scale) {
    // Scale and offset share one vector, so the old offset has to be read back and written again.
    // A stored (1, 1, 0.5, 0) with scale (2, 3) becomes (2, 3, 0.5, 0).
    const Vector4 st = HasProperty(MainTexScaleOffsetId()) ? GetVector(MainTexScaleOffsetId())
                                                           : Vector4(1, 1, 0, 0);
    SetVector(MainTexScaleOffsetId(), Vector4(scale.x, scale.y, st.z, st.w));
}

Material::Material() : Material(Shader::Find("Standard")) {}

// Tests the member, not the parameter, which has been moved from by then. The white colour is
// stored at once, so a new material has _Color before anyone sets it.
Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    if (!shader_) shader_ = Shader::Find("Standard");
    Store(ColorId(), Kind::Color, Vector4(1, 1, 1, 1), nullptr);
}

// Replaces the constructor's default property list with this one's. Shader and textures are shared
// pointers, so both materials refer to the same objects. The version count is not carried over.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(shader_);
    copy->name = name;
    copy->properties_ = properties_;
    copy->keywords_ = keywords_;
    copy->renderQueue = renderQueue;
    return copy;
}

// Unlike the constructor, which falls back to the Standard shader, a null here leaves the current
// shader in place.
void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (!shader) {
        Debug::LogError("Material " + name + ": a null shader was refused");
        return;
    }
    shader_ = std::move(shader);
    ++version_;
}

// A linear search. The pointer leads into the vector, so it must not be kept across a Store that
// may append.
Material::Property* Material::Find(int id) {
    for (auto& p : properties_)
        if (p.id == id) return &p;
    return nullptr;
}

const Material::Property* Material::Find(int id) const {
    for (const auto& p : properties_)
        if (p.id == id) return &p;
    return nullptr;
}

// Overwrites kind, value and texture together, so an id never has two entries and a float stored
// over a texture lets go of that texture. The version advances even when the new value equals the
// old.
void Material::Store(int id, Kind kind, Vector4 value, std::shared_ptr<Texture> texture) {
    ++version_;
    if (Property* p = Find(id)) {
        p->kind = kind;
        p->value = value;
        p->texture = std::move(texture);
        return;
    }
    properties_.push_back({id, kind, value, std::move(texture)});
}

// The name overloads turn the name into an id and forward; keeping the id saves that lookup on
// repeated calls.
void Material::SetColor(std::string_view property, Color color) {
    SetColor(Shader::PropertyToID(property), color);
}
void Material::SetColor(int id, Color color) {
    Store(id, Kind::Color, Vector4(color), nullptr);
}
Color Material::GetColor(std::string_view property) const {
    return GetColor(Shader::PropertyToID(property));
}
// The stored kind is not checked, so this reads whatever vector the id holds. A missing property
// gives the clear colour.
Color Material::GetColor(int id) const {
    const Property* p = Find(id);
    return p ? Color(p->value) : Color::clear();
}

void Material::SetFloat(std::string_view property, float value) {
    SetFloat(Shader::PropertyToID(property), value);
}
void Material::SetFloat(int id, float value) {
    Store(id, Kind::Float, Vector4(value, 0, 0, 0), nullptr);
}
float Material::GetFloat(std::string_view property) const {
    return GetFloat(Shader::PropertyToID(property));
}
// Takes the x part of any stored kind: on a vector (3, 4, 5, 6) it returns 3. A missing property
// gives 0.
float Material::GetFloat(int id) const {
    const Property* p = Find(id);
    return p ? p->value.x : 0.0f;
}

void Material::SetVector(std::string_view property, Vector4 value) {
    SetVector(Shader::PropertyToID(property), value);
}
void Material::SetVector(int id, Vector4 value) {
    Store(id, Kind::Vector, value, nullptr);
}
Vector4 Material::GetVector(std::string_view property) const {
    return GetVector(Shader::PropertyToID(property));
}
Vector4 Material::GetVector(int id) const {
    const Property* p = Find(id);
    return p ? p->value : Vector4();
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    SetTexture(Shader::PropertyToID(property), std::move(texture));
}
// A null texture still makes an entry, so HasProperty is true afterwards while GetTexture returns
// null.
void Material::SetTexture(int id, std::shared_ptr<Texture> texture) {
    Store(id, Kind::Texture, Vector4(), std::move(texture));
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    return GetTexture(Shader::PropertyToID(property));
}
std::shared_ptr<Texture> Material::GetTexture(int id) const {
    const Property* p = Find(id);
    return p ? p->texture : nullptr;
}

bool Material::HasProperty(std::string_view property) const {
    return HasProperty(Shader::PropertyToID(property));
}
bool Material::HasProperty(int id) const {
    return Find(id) != nullptr;
}

// Empty and repeated keywords return before the version moves. The list thus holds each keyword
// once, which is why DisableKeyword can stop after a single erase.
void Material::EnableKeyword(std::string_view keyword) {
    if (keyword.empty() || IsKeywordEnabled(keyword)) return;
    keywords_.emplace_back(keyword);
    ++version_;
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = std::find(keywords_.begin(), keywords_.end(), keyword);
    if (it == keywords_.end()) return;
    keywords_.erase(it);
    ++version_;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

// Each keyword is checked against the list built so far, so {"A", "", "A", "B"} leaves A and B in
// that order. The version advances even if the result matches the old list.
void Material::SetShaderKeywords(std::vector<std::string> keywords) {
    keywords_.clear();
    for (auto& k : keywords)
        if (!k.empty() && !IsKeywordEnabled(k)) keywords_.push_back(std::move(k));
    ++version_;
}

// Name, shader and renderQueue stay as they are. Copying from itself returns early and leaves the
// version alone.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    properties_ = other.properties_;
    keywords_ = other.keywords_;
    ++version_;
}

// Adds to what the material already holds: properties and keywords the JSON does not mention keep
// their values.
void Material::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        Debug::LogError("Material " + name + ": expected a JSON object");
        return;
    }
    auto bad = [&](const std::string& what) {
        Debug::LogError("Material " + name + ": " + what + " skipped");
    };
    if (auto it = json.find("shader"); it != json.end()) {
        if (it->is_string())
            shader_ = Shader::Find(it->get<std::string>());
        else
            bad("\"shader\"");
    }
    Color main;
    // A false result covers an absent key as well as an unusable one, so contains() decides
    // whether there is anything to report.
    if (detail::ReadColor(json, "color", main))
        SetColor(main);
    else if (json.contains("color"))
        bad("\"color\"");
    detail::ReadInt(json, "renderQueue", renderQueue);
    // Applied after the single "color" entry, so where both write the same property the value from
    // this map wins.
    if (auto it = json.find("colors"); it != json.end() && it->is_object()) {
        for (auto& [key, value] : it->items()) {
            Color c;
            if (detail::ReadColorArray(value, c))
                SetColor(key, c);
            else
                bad("colour \"" + key + "\"");
        }
    }
    if (auto it = json.find("floats"); it != json.end() && it->is_object()) {
        for (auto& [key, value] : it->items()) {
            if (value.is_number())
                SetFloat(key, value.get<float>());
            else
                bad("float \"" + key + "\"");
        }
    }
    if (auto it = json.find("textures"); it != json.end() && it->is_object()) {
        for (auto& [key, value] : it->items()) {
            // A named image that cannot be had is its own error line and the placeholder.
            if (value.is_string())
                SetTexture(key, LoadTexture(value.get<std::string>()));
            else
                bad("texture \"" + key + "\"");
        }
    }
    if (auto it = json.find("keywords"); it != json.end() && it->is_array()) {
        for (const auto& k : *it) {
            if (k.is_string())
                EnableKeyword(k.get<std::string>());
            else
                bad("a keyword");
        }
    }
}

}  // namespace engine
