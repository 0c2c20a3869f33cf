#pragma once
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// Records the game writes keep their members in declaration order.
using OrderedJson = nlohmann::ordered_json;

/// Never throws: bad text gives an error line naming `what` (e.g. "the rebinds") and nullopt.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string_view what);
std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string_view what);

/// Compact JSON text. Never throws: invalid UTF-8 inside strings is written as U+FFFD.
std::string WriteJson(const nlohmann::json& value);
std::string WriteJson(const OrderedJson& value);

/// Copies `object[key]` into `out` when it is there and of the field's type; otherwise `out`
/// keeps what it held and the result is false. Numbers convert only without loss of kind or
/// range: an integer field takes integers that fit, a floating field takes any number that
/// fits, a bool takes only true/false, a string only a string. Other types go through their
/// from_json and keep `out` when that fails. Never throws.
template <class Json, class T>
bool ReadField(const Json& object, std::string_view key, T& out) {
    if (!object.is_object()) return false;
    const auto it = object.find(key);
    if (it == object.end()) return false;
    const Json& value = *it;
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return false;
        out = value.template get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        if (value.is_number_unsigned()) {
            const auto v = value.template get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(Limits::max())) return false;
            out = static_cast<T>(v);
            return true;
        }
        if (!value.is_number_integer()) return false;
        const auto v = value.template get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (v < static_cast<std::int64_t>(Limits::min()) ||
                v > static_cast<std::int64_t>(Limits::max())) {
                return false;
            }
        } else {
            if (v < 0) return false;
        }
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) return false;
        const double v = value.template get<double>();
        if (v > static_cast<double>(std::numeric_limits<T>::max()) ||
            v < -static_cast<double>(std::numeric_limits<T>::max())) {
            return false;
        }
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) return false;
        out = value.template get_ref<const std::string&>();
        return true;
    } else {
        try {
            T read = value.template get<T>();
            out = std::move(read);
            return true;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    }
}

}  // namespace engine
