#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A 128-bit identifier written as "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in lower-case hex.
/// Bindings and actions carry one so saved overrides find them again after a rename.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    /// A random identifier.
    static Guid NewGuid();
    /// The same identifier for the same text every run: ids of authored items that have none.
    static Guid FromName(std::string_view name);
    /// Accepts the hyphenated form, optionally in braces, letters in any case.
    static std::optional<Guid> Parse(std::string_view text);

    std::string ToString() const;
    friend bool operator==(const Guid&, const Guid&) = default;
};

}  // namespace engine
