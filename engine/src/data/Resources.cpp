/*
 * Serves game data by name from two separate sources: text, read from an optional folder or else
 * from a table of embedded files, and shared asset objects that are kept in a map by Add. LoadText
 * is the base of the reading path; LoadJson parses its result, and ReadJsonAsset checks the
 * declared type before a reader fills the asset. One process-wide state holds the folder, the
 * table and the map.
 */
#include "engine/data/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace engine {

namespace {
struct ResourceState {
    std::mutex mutex;
    // Borrowed: only the pointer is kept, so the table must outlive every later LoadText.
    const EmbeddedFile* files = nullptr;
    size_t count = 0;
    std::string directory;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> assets;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

bool SafeName(std::string_view name) {
    // Names come from game data; they must stay inside the resources folder.
    if (name.empty() || name.front() == '/') return false;
    // Checks each part between slashes: "a/../b" is refused for its middle part, while "a..b"
    // passes because no whole part is "..".
    size_t start = 0;
    while (start <= name.size()) {
        const size_t slash = name.find('/', start);
        const auto part =
            name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
        if (part == ".." || part == ".") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

void Resources::SetEmbedded(const EmbeddedFile* files, size_t count) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.files = files;
    s.count = count;
}

void Resources::SetDirectory(std::string directory) {
    std::error_code error;
    if (!directory.empty() && !std::filesystem::is_directory(directory, error))
        Debug::LogError("Resources: the folder \"" + directory +
                        "\" does not exist; the built-in assets are used");
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Stored even when the folder is missing; reads from it then fail and LoadText goes on to the
    // embedded files.
    s.directory = std::move(directory);
}

const std::string& Resources::directory() {
    return State().directory;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    if (!SafeName(name)) {
        Debug::LogError("Resources: refused the name '" + std::string(name) + "'");
        return std::nullopt;
    }
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const std::string base(name);
    // The bare name comes last, so "menu.json" is found only after "menu.json.json" and
    // "menu.json.txt" were tried.
    const std::string candidates[] = {base + ".json", base + ".txt", base};
    // The folder wins over the embedded table, whichever of the three names matches there.
    if (!s.directory.empty()) {
        for (const auto& c : candidates)
            if (auto text = ReadFile(s.directory + "/" + c)) return text;
    }
    // Here the table's order comes first: if both "menu.json" and "menu.txt" are embedded, the
    // earlier entry is returned.
    for (size_t i = 0; i < s.count; ++i) {
        for (const auto& c : candidates)
            if (c == s.files[i].path)
                return std::string(reinterpret_cast<const char*>(s.files[i].data), s.files[i].size);
    }
    return std::nullopt;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view name) {
    auto text = LoadText(name);
    if (!text) return std::nullopt;
    // With exceptions off, bad text gives a discarded value, tested next.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        Debug::LogError("Resources: '" + std::string(name) + "' is not valid JSON");
        return std::nullopt;
    }
    return json;
}

bool Resources::ReadJsonAsset(std::string_view name, Object& asset, JsonReader read) {
    const auto json = LoadJson(name);
    if (!json) return false;
    const auto it = json->find("type");
    // Tested before the asset is touched, so a false return leaves it unchanged. A root that is
    // not an object fails here too, as find gives end() for it.
    if (it == json->end() || !it->is_string() || it->get<std::string>() != asset.TypeName()) {
        Debug::LogError("Resources: '" + std::string(name) + "' is not a " + asset.TypeName());
        return false;
    }
    // "ui/menu" gives "menu". Without a slash rfind returns npos, and adding 1 wraps to 0, which
    // keeps the whole name.
    asset.name = std::string(name.substr(name.rfind('/') + 1));
    read(asset, *json);
    return true;
}

void Resources::Add(std::string name, std::shared_ptr<Object> asset) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.assets[std::move(name)] = std::move(asset);
}

std::shared_ptr<Object> Resources::Find(std::string_view name) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.assets.find(name);
    // The caller shares ownership, so the asset survives a later Remove or Clear.
    return it == s.assets.end() ? nullptr : it->second;
}

void Resources::Remove(std::string_view name) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (auto it = s.assets.find(name); it != s.assets.end()) s.assets.erase(it);
}

void Resources::Clear() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.assets.clear();
}

}  // namespace engine
