/*
 * Turns text into JSON values and back without letting the library's exceptions out: a failed
 * parse is logged and becomes an empty optional, a failed write is logged and becomes an empty
 * string.
 */
#include "engine/data/Json.h"

#include <exception>

#include "engine/core/Debug.h"

namespace engine {

namespace {

template <class Json>
std::optional<Json> Parse(std::string_view text, std::string_view what) {
    try {
        return Json::parse(text);
    } catch (const std::exception& e) {
        Debug::LogError("Could not read " + std::string(what) + " as JSON: " + e.what());
    }
    return std::nullopt;
}

template <class Json>
std::string Write(const Json& value) {
    try {
        // Indent -1 gives one compact line. The replace handler writes U+FFFD for invalid UTF-8,
        // where the default handler would throw and lose the whole text.
        return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Could not write JSON: ") + e.what());
    }
    return {};
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string_view what) {
    return Parse<nlohmann::json>(text, what);
}

std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string_view what) {
    return Parse<OrderedJson>(text, what);
}

std::string WriteJson(const nlohmann::json& value) {
    return Write(value);
}
std::string WriteJson(const OrderedJson& value) {
    return Write(value);
}

}  // namespace engine
