/*
 * Keeps a set of action maps and moves it between objects and JSON. FromJson builds maps, actions
 * and bindings from the authored form and skips faulty items with an error line, while binding
 * overrides travel separately as a small versioned text. Binding ids link the two: an override
 * names an action path and a binding id, so ids have to stay the same between saving and loading.
 * Override changes are applied quietly and announced by one pair of events for the asset.
 */
#include "engine/input/InputActionAsset.h"

#include <algorithm>
#include <set>

#include "FindByNameOrId.h"
#include "Layouts.h"
#include "engine/core/Debug.h"
#include "engine/data/Json.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

constexpr int kOverridesVersion = 1;

// Needs a JSON object, so callers test is_object() first. Missing keys pass and only extra ones
// fail, which is why required fields are tested separately.
bool HasOnlyKeys(const nlohmann::json& object, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : object.items())
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) return false;
    return true;
}

bool IsCompositeName(std::string_view path) {
    for (const char* name : {"2DVector", "Dpad", "1DAxis", "Axis"})
        if (detail::EqualsIgnoreCase(path, name)) return true;
    return false;
}

/// The id authored under "id", else one derived from `name`; a bad id is an error line.
Guid IdOf(const nlohmann::json& item, const std::string& name, const std::string& where) {
    std::string text;
    if (ReadField(item, "id", text)) {
        if (auto id = Guid::Parse(text)) return *id;
        Debug::LogError(where + ": '" + text + "' is not an id; one is derived from the name");
    }
    return Guid::FromName(name);
}

// Matches case exactly, so "button" gives no type and leaves the choice of a fallback to the
// caller.
std::optional<InputActionType> ParseType(std::string_view text) {
    if (text == "Value") return InputActionType::Value;
    if (text == "Button") return InputActionType::Button;
    if (text == "PassThrough") return InputActionType::PassThrough;
    return std::nullopt;
}

}  // namespace

InputActionAsset::~InputActionAsset() = default;

InputActionMap* InputActionAsset::GetActionMap(int index) const {
    if (index >= 0 && index < static_cast<int>(maps_.size())) return maps_[index].get();
    Debug::LogError("Input actions '" + name + "' have no action map " + std::to_string(index) +
                    " (" + std::to_string(maps_.size()) + " maps)");
    return nullptr;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId) const {
    return detail::FindByNameOrId(maps_, nameOrId);
}

// Splits at the first slash: "Player/Jump" looks for Jump in the map Player and nowhere else.
// Without a slash the maps are searched in order and the first match wins, so a name used in two
// maps needs the full path.
InputAction* InputActionAsset::FindAction(std::string_view path) const {
    const size_t slash = path.find('/');
    if (slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(path.substr(0, slash));
        return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
    }
    for (const auto& map : maps_)
        if (InputAction* action = map->FindAction(path)) return action;
    return nullptr;
}

// Maps are held through unique_ptr, so the returned reference stays valid when maps_ grows, until
// the map itself is destroyed.
InputActionMap& InputActionAsset::AddActionMap(std::string mapName, Guid id) {
    maps_.push_back(std::make_unique<InputActionMap>(std::move(mapName), id));
    maps_.back()->SetAsset(this);
    return *maps_.back();
}

// One enabled map is enough, so true does not mean that all maps are on.
bool InputActionAsset::enabled() const {
    for (const auto& map : maps_)
        if (map->enabled()) return true;
    return false;
}

void InputActionAsset::Enable() {
    for (const auto& map : maps_) map->Enable();
}

void InputActionAsset::Disable() {
    const auto life = lifeToken();
    for (size_t i = 0; i < maps_.size() && life->alive; ++i) maps_[i]->Disable();
}

// --- overrides ---

std::string InputActionAsset::SaveBindingOverridesAsJson() const {
    OrderedJson overrides = OrderedJson::array();
    for (const auto& map : maps_) {
        for (const auto& action : map->actions()) {
            for (const auto& binding : action->bindings()) {
                if (!binding.hasOverrides()) continue;
                OrderedJson entry;
                // The action path is stored beside the id because loading finds the action first
                // and then looks for the binding inside it.
                entry["action"] = map->name + "/" + action->name;
                entry["binding"] = binding.id.ToString();
                entry["path"] = binding.overridePath;
                overrides.push_back(std::move(entry));
            }
        }
    }
    OrderedJson out;
    out["version"] = kOverridesVersion;
    out["overrides"] = std::move(overrides);
    return WriteJson(out);
}

// Runs in two stages: everything is parsed and checked into entries first, and only then are
// bindings changed, so a rejected text leaves the current overrides as they were. With
// removeExisting false, overrides on bindings the text does not name are kept. True means the text
// was accepted, though single entries may have been skipped with a warning.
bool InputActionAsset::LoadBindingOverridesFromJson(std::string_view json, bool removeExisting) {
    const auto parsed = ParseJson(json, "the binding overrides");
    if (!parsed) return false;
    auto reject = [&](const std::string& problem) {
        Debug::LogError("Binding overrides not loaded: " + problem);
        return false;
    };
    int version = 0;
    if (!parsed->is_object() || !HasOnlyKeys(*parsed, {"version", "overrides"}))
        return reject("the text is not an object of \"version\" and \"overrides\"");
    if (!ReadField(*parsed, "version", version) || version != kOverridesVersion)
        return reject("the version is not " + std::to_string(kOverridesVersion));
    const auto found = parsed->find("overrides");
    if (found == parsed->end() || !found->is_array())
        return reject("\"overrides\" is not an array");

    struct Entry {
        std::string action;
        Guid binding;
        std::string path;
    };
    std::vector<Entry> entries;
    for (size_t i = 0; i < found->size(); ++i) {
        const auto& item = (*found)[i];
        const std::string where = "entry " + std::to_string(i);
        Entry e;
        std::string id;
        if (!item.is_object() || !HasOnlyKeys(item, {"action", "binding", "path"}))
            return reject(where + " is not an object of \"action\", \"binding\" and \"path\"");
        if (!ReadField(item, "action", e.action) || e.action.empty())
            return reject(where + " has no \"action\"");
        if (!ReadField(item, "binding", id) || !Guid::Parse(id))
            return reject(where + " has no binding id");
        e.binding = *Guid::Parse(id);
        // Names such as 2DVector are accepted as well, since the path of a composite head names a
        // composite and not a control.
        std::string_view layout, control;
        if (!ReadField(item, "path", e.path) ||
            !(InputControlPath::Split(e.path, layout, control) || IsCompositeName(e.path)))
            return reject(where + " has no control path");
        // Two entries for one binding would leave the result to their order, so a repeat rejects
        // the text. The parsed ids are compared, not their spelling.
        for (const auto& earlier : entries)
            if (earlier.binding == e.binding) return reject(where + " repeats binding " + id);
        entries.push_back(std::move(e));
    }

    // One pair of events surrounds removal and loading together, so listeners see a single change
    // rather than one for each binding.
    InputSystem::onActionChange().Invoke(this, InputActionChange::BoundControlsAboutToChange);
    if (removeExisting) {
        for (const auto& map : maps_)
            for (const auto& action : map->actions())
                for (size_t i = 0; i < action->bindings().size(); ++i)
                    if (action->bindings()[i].hasOverrides())
                        action->SetOverrideQuietly(static_cast<int>(i), "");
    }
    for (auto& e : entries) {
        InputAction* action = FindAction(e.action);
        const int index = action ? action->GetBindingIndex(e.binding) : -1;
        // A well-formed entry may still name an action or binding this asset lacks; it is skipped
        // and the others apply.
        if (index < 0) {
            Debug::LogWarning("Binding override skipped: no binding " + e.binding.ToString() +
                              " on '" + e.action + "'");
            continue;
        }
        action->SetOverrideQuietly(index, std::move(e.path));
    }
    InputSystem::onActionChange().Invoke(this, InputActionChange::BoundControlsChanged);
    return true;
}

void InputActionAsset::RemoveAllBindingOverrides() {
    // The events are raised even when nothing was overridden, but only bindings with an override
    // are reset, so untouched actions are not marked as changed.
    InputSystem::onActionChange().Invoke(this, InputActionChange::BoundControlsAboutToChange);
    for (const auto& map : maps_)
        for (const auto& action : map->actions())
            for (size_t i = 0; i < action->bindings().size(); ++i)
                if (action->bindings()[i].hasOverrides())
                    action->SetOverrideQuietly(static_cast<int>(i), "");
    InputSystem::onActionChange().Invoke(this, InputActionChange::BoundControlsChanged);
}

// --- authored form ---

void InputActionAsset::FromJson(const nlohmann::json& json) {
    // Order matters: disabling lets actions in progress send their cancel while the maps still
    // exist, and clearing then destroys them, so pointers to old maps and actions must not be
    // kept. A missing "maps" array leaves the asset empty.
    Disable();
    maps_.clear();
    const std::string where = "Input actions '" + name + "'";
    const auto maps = json.is_object() ? json.find("maps") : json.end();
    if (!json.is_object() || maps == json.end() || !maps->is_array()) {
        Debug::LogError(where + " have no \"maps\" array");
        return;
    }
    // Shared by all maps of the asset, since ids have to be unique across it:
    // SaveBindingOverridesAsJson writes them and the loader rejects a repeat.
    std::set<std::string> bindingIds;
    for (const auto& m : *maps) {
        std::string mapName;
        if (!ReadField(m, "name", mapName) || mapName.empty()) {
            Debug::LogError(where + ": an action map without a name is skipped");
            continue;
        }
        InputActionMap& map = AddActionMap(mapName, IdOf(m, name + "/" + mapName, where));
        const auto actions = m.find("actions");
        if (actions == m.end() || !actions->is_array()) continue;
        for (const auto& a : *actions) {
            std::string actionName, typeText = "Value", expected;
            if (!ReadField(a, "name", actionName) || actionName.empty()) {
                Debug::LogError(where + ": an action without a name in '" + mapName +
                                "' is skipped");
                continue;
            }
            const std::string actionPath = mapName + "/" + actionName;
            ReadField(a, "type", typeText);
            auto type = ParseType(typeText);
            if (!type) {
                Debug::LogError(where + ": '" + actionPath + "' has an unknown type '" + typeText +
                                "'; it is a Value action");
                type = InputActionType::Value;
            }
            ReadField(a, "expectedControlType", expected);
            InputAction& action =
                map.AddAction(actionName, *type, expected, IdOf(a, name + "/" + actionPath, where));
            const auto bindings = a.find("bindings");
            if (bindings == a.end() || !bindings->is_array()) continue;
            for (size_t i = 0; i < bindings->size(); ++i) {
                const auto& b = (*bindings)[i];
                InputBinding binding;
                ReadField(b, "name", binding.name);
                ReadField(b, "isComposite", binding.isComposite);
                ReadField(b, "isPartOfComposite", binding.isPartOfComposite);
                const std::string at = "'" + actionPath + "' binding " + std::to_string(i);
                if (!ReadField(b, "path", binding.path) || binding.path.empty()) {
                    Debug::LogError(where + ": " + at + " has no path and is skipped");
                    continue;
                }
                // Looks at the last binding that was accepted. In the order composite, part,
                // plain, part the second part is refused, because the plain binding ended the
                // group.
                const bool follows =
                    !action.bindings().empty() && (action.bindings().back().isComposite ||
                                                   action.bindings().back().isPartOfComposite);
                if (binding.isPartOfComposite && (binding.isComposite || !follows)) {
                    Debug::LogError(where + ": " + at +
                                    " is a composite part without a composite and is skipped");
                    continue;
                }
                // The fallback name uses the position in the JSON array, counting skipped entries,
                // for example "Game/Player/Jump/2". Reordering bindings that have no authored id
                // therefore changes which id each one gets, and overrides saved earlier no longer
                // fit.
                binding.id = IdOf(b, name + "/" + actionPath + "/" + std::to_string(i), where);
                if (!bindingIds.insert(binding.id.ToString()).second) {
                    Debug::LogError(where + ": " + at + " repeats id " + binding.id.ToString() +
                                    "; it gets one derived from its place");
                    binding.id = Guid::FromName(name + "/" + actionPath + "/" + std::to_string(i));
                    bindingIds.insert(binding.id.ToString());
                }
                action.AddBinding(std::move(binding));
            }
        }
    }
}

}  // namespace engine
