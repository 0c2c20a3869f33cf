#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

/// A shader by name. Headless there is no program behind it: the name is what the window host
/// compiles later, and materials keep whatever properties are set on them.
class Shader : public Object {
  public:
    Shader() = default;
    explicit Shader(std::string shaderName) { name = std::move(shaderName); }

    /// The shader of that name, made on first use; the same object for every caller.
    static std::shared_ptr<Shader> Find(std::string_view shaderName);
    /// A stable small integer per property name, for callers that set a property every frame.
    static int PropertyToID(std::string_view propertyName);
    /// The name behind an id; empty for an id never handed out.
    static const std::string& IDToProperty(int id);
};

}  // namespace engine
