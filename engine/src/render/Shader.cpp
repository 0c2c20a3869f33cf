/*
 * Interns shaders and property names in one process-wide registry, so equal names give the same
 * shader object or the same id.
 */
#include "engine/render/Shader.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct ShaderRegistry {
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

ShaderRegistry& Registry() {
    static ShaderRegistry registry;
    return registry;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view shaderName) {
    auto& shaders = Registry().shaders;
    auto it = shaders.find(shaderName);
    if (it != shaders.end()) return it->second;
    // An unknown name creates a shader instead of giving null.
    auto shader = std::make_shared<Shader>(std::string(shaderName));
    shaders.emplace(std::string(shaderName), shader);
    return shader;
}

int Shader::PropertyToID(std::string_view propertyName) {
    auto& registry = Registry();
    std::string key(propertyName);
    auto it = registry.ids.find(key);
    if (it != registry.ids.end()) return it->second;
    // The id is the name's index in `names`: the first name gets 0, the second 1. Names are never
    // removed, so ids stay valid.
    const int id = static_cast<int>(registry.names.size());
    registry.names.push_back(key);
    registry.ids.emplace(std::move(key), id);
    return id;
}

// An id outside the table gives an empty string. The reference holds until PropertyToID adds
// another name.
const std::string& Shader::IDToProperty(int id) {
    static const std::string empty;
    const auto& names = Registry().names;
    if (id < 0 || id >= static_cast<int>(names.size())) return empty;
    return names[static_cast<size_t>(id)];
}

}  // namespace engine
