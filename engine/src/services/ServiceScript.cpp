/*
 * Turns a JSON document into a ServiceScript and keeps the process-wide copy of it. FromJson hands
 * each section to a Read function, which starts from a default-constructed struct and lets Reader
 * overwrite the fields the JSON states. A missing key is silent, while a bad value is logged with
 * its path and the field keeps what it had. LoadScriptFile joins reading, parsing and storing, and
 * refuses input that isn't an object. SetScript stores the result and passes it to the current
 * world's ServicesSystem, if there is one; a system created later copies it when constructed.
 */
#include "engine/services/ServiceScript.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/data/Json.h"
#include "engine/services/ServicesSystem.h"

namespace engine {

namespace {

using nlohmann::json;

// Pairs a name used in the JSON with its value. Lookup takes the first match, and error messages
// list the names in this order.
template <class T>
using Names = std::initializer_list<std::pair<const char*, T>>;

const Names<LoadOutcome> kLoadOutcomes{{"ok", LoadOutcome::Ad},
                                       {"fail", LoadOutcome::Error},
                                       {"neither", LoadOutcome::Neither},
                                       {"both", LoadOutcome::Both}};
const Names<bool> kFills{{"ok", true}, {"fail", false}};
const Names<ShowOutcome> kShowOutcomes{{"ok", ShowOutcome::Opens},
                                       {"fail", ShowOutcome::FailsToOpen}};
const Names<RewardTiming> kRewardTimings{{"before_close", RewardTiming::BeforeClose},
                                         {"after_close", RewardTiming::AfterClose},
                                         {"none", RewardTiming::Never}};
const Names<FetchOutcome> kFetchOutcomes{
    {"success", FetchOutcome::Success},     {"pending", FetchOutcome::Pending},
    {"throttled", FetchOutcome::Throttled}, {"error", FetchOutcome::Error},
    {"failure", FetchOutcome::Failure},     {"canceled", FetchOutcome::Canceled}};
const Names<ConsentStatus> kConsentStatuses{{"unknown", ConsentStatus::Unknown},
                                            {"not_required", ConsentStatus::NotRequired},
                                            {"required", ConsentStatus::Required},
                                            {"obtained", ConsentStatus::Obtained}};
const Names<DebugGeography> kRegions{{"eea", DebugGeography::EEA},
                                     {"not_eea", DebugGeography::NotEEA}};
// Two names, unavailable and unavailable_other, give the same status.
const Names<DependencyStatus> kDependencies{
    {"available", DependencyStatus::Available},
    {"unavailable", DependencyStatus::UnavailableOther},
    {"unavailable_missing", DependencyStatus::UnavailableMissing},
    {"unavailable_update_required", DependencyStatus::UnavailableUpdateRequired},
    {"unavailable_other", DependencyStatus::UnavailableOther}};
const Names<ShowCompletionState> kCompletions{{"completed", ShowCompletionState::Completed},
                                              {"skipped", ShowCompletionState::Skipped},
                                              {"unknown", ShowCompletionState::Unknown}};

// For kFills this gives "ok", "fail" with the quotes included, ready for an error message.
std::string NameList(const auto& names) {
    std::string out;
    for (const auto& [name, value] : names)
        out += (out.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    return out;
}

/// Reads one object of the script, naming every bad value by its path.
class Reader {
  public:
    // Keeps a reference to the object, which must outlive the Reader. The root has an empty path.
    Reader(const json& object, std::string path) : object_(object), path_(std::move(path)) {}

    bool Has(std::string_view key) const { return object_.is_object() && object_.contains(key); }
    Reader Child(std::string_view key) const {
        // Static because the returned Reader refers to it. As it has no keys, reads through it
        // leave the defaults and log nothing, so a section of the wrong type costs one message and
        // a missing one none.
        static const json empty = json::object();
        if (!Has(key)) return Reader(empty, "");
        const json& child = object_.at(key);
        if (!child.is_object()) {
            Bad(key, "an object");
            return Reader(empty, "");
        }
        return Reader(child, Path(key));
    }
    const json& object() const { return object_; }
    // At the root, consent stays consent; one level down, latency becomes consent.latency.
    std::string Path(std::string_view key) const {
        return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    }

    void Bool(std::string_view key, bool& out) const {
        if (Has(key) && !ReadField(object_, key, out)) Bad(key, "true or false");
    }
    void Text(std::string_view key, std::string& out) const {
        if (Has(key) && !ReadField(object_, key, out)) Bad(key, "a string");
    }
    void Number(std::string_view key, double& out) const {
        if (Has(key) && !ReadField(object_, key, out)) Bad(key, "a number");
    }
    /// Seconds: finite and not negative.
    void Seconds(std::string_view key, float& out) const {
        // Read into a local first: a value such as -1 is a number but must not reach out.
        float read = out;
        if (!Has(key)) return;
        if (!ReadField(object_, key, read) || !std::isfinite(read) || read < 0.0f) {
            Bad(key, "a number of seconds, 0 or more");
            return;
        }
        out = read;
    }
    template <class T>
    void Enum(std::string_view key, T& out, Names<T> names) const {
        if (Has(key)) ReadName(object_.at(key), Path(key), out, names);
    }
    /// A single name, or an array of names read in order.
    template <class T>
    void Sequence(std::string_view key, std::vector<T>& out, Names<T> names) const {
        if (!Has(key)) return;
        const json& value = object_.at(key);
        if (!value.is_array()) {
            T one = out.empty() ? names.begin()->second : out.front();
            if (ReadName(value, Path(key), one, names)) out = {one};
            return;
        }
        std::vector<T> read;
        for (const json& entry : value) {
            T one{};
            // One bad entry rejects the array: ["ok", "maybe"] logs an error and leaves out as it
            // was, without keeping the leading ok.
            if (!ReadName(entry, Path(key), one, names)) return;
            read.push_back(one);
        }
        // An empty sequence would have no entry to play, so it is refused like a bad name.
        if (read.empty()) {
            Bad(key, "a name or a non-empty array of names");
            return;
        }
        out = std::move(read);
    }
    /// {"code": n, "message": text}
    template <class Error>
    bool ErrorValue(std::string_view key, int Error::*code, Error& out) const {
        if (!Has(key)) return false;
        const json& value = object_.at(key);
        // Working on a copy keeps out whole when only one of the two fields can be read; both are
        // required. The member pointer picks the field for the code, since AdError calls it code
        // and FormError calls it errorCode.
        Error read = out;
        if (!value.is_object() || !ReadField(value, "code", read.*code) ||
            !ReadField(value, "message", read.message)) {
            Bad(key, "{\"code\": integer, \"message\": string}");
            return false;
        }
        out = std::move(read);
        return true;
    }
    /// As ErrorValue, where null (or a missing key) means "no error".
    template <class Error>
    void OptionalError(std::string_view key, int Error::*code, std::optional<Error>& out) const {
        if (!Has(key)) return;
        // Null clears an error that is set by default, which a missing key can't do.
        if (object_.at(key).is_null()) {
            out.reset();
            return;
        }
        Error read = out.value_or(Error{});
        if (ErrorValue(key, code, read)) out = std::move(read);
    }
    void BoolMap(std::string_view key, std::map<std::string, bool>& out) const {
        if (!Has(key)) return;
        const json& value = object_.at(key);
        // Filled apart from out, so one bad entry rejects the map: {"a": true, "b": 1} names b in
        // the message and drops a as well. A good map replaces out instead of merging with it, so
        // {} empties it.
        std::map<std::string, bool> read;
        if (value.is_object()) {
            for (const auto& [name, entry] : value.items()) {
                if (!entry.is_boolean()) {
                    Bad(std::string(key) + "." + name, "true or false");
                    return;
                }
                read[name] = entry.get<bool>();
            }
            out = std::move(read);
            return;
        }
        Bad(key, "an object of true or false values");
    }
    void Bad(std::string_view key, std::string_view expected) const {
        Debug::LogError("Service script: \"" + Path(key) + "\" must be " + std::string(expected) +
                        "; the default stays");
    }

  private:
    // Matches exactly, including case, and writes out only on success.
    template <class T>
    static bool ReadName(const json& value, const std::string& path, T& out, Names<T> names) {
        if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            for (const auto& [name, enumerator] : names) {
                if (text == name) {
                    out = enumerator;
                    return true;
                }
            }
        }
        Debug::LogError("Service script: \"" + path + "\" must be one of " + NameList(names) +
                        "; the default stays");
        return false;
    }

    const json& object_;
    std::string path_;
};

const Names<FallbackInitializationError> kInitErrors{
    {"Unknown", FallbackInitializationError::Unknown},
    {"InternalError", FallbackInitializationError::InternalError},
    {"InvalidArgument", FallbackInitializationError::InvalidArgument},
    {"AdBlockerDetected", FallbackInitializationError::AdBlockerDetected}};
const Names<FallbackLoadError> kLoadErrors{
    {"Unknown", FallbackLoadError::Unknown},
    {"InitializeFailed", FallbackLoadError::InitializeFailed},
    {"InternalError", FallbackLoadError::InternalError},
    {"InvalidArgument", FallbackLoadError::InvalidArgument},
    {"NoFill", FallbackLoadError::NoFill},
    {"Timeout", FallbackLoadError::Timeout}};
const Names<FallbackShowError> kShowErrors{
    {"Unknown", FallbackShowError::Unknown},
    {"NotInitialized", FallbackShowError::NotInitialized},
    {"NotReady", FallbackShowError::NotReady},
    {"VideoPlayerError", FallbackShowError::VideoPlayerError},
    {"InvalidArgument", FallbackShowError::InvalidArgument},
    {"NoConnection", FallbackShowError::NoConnection},
    {"AlreadyShowing", FallbackShowError::AlreadyShowing},
    {"InternalError", FallbackShowError::InternalError},
    {"Timeout", FallbackShowError::Timeout}};

// Given the Reader of a missing section, the result is a default AdFormatScript. The same keys
// serve all five ad formats.
AdFormatScript ReadFormat(const Reader& r) {
    AdFormatScript s;
    r.Sequence("fill", s.fill, kLoadOutcomes);
    r.Seconds("loadLatency", s.loadLatency);
    r.ErrorValue("loadError", &AdError::code, s.loadError);
    r.Enum("show", s.show, kShowOutcomes);
    r.Seconds("showLatency", s.showLatency);
    r.ErrorValue("showError", &AdError::code, s.showError);
    r.Seconds("duration", s.duration);
    r.Bool("click", s.click);
    r.Enum("reward", s.reward, kRewardTimings);
    r.Number("rewardAmount", s.rewardItem.amount);
    r.Text("rewardType", s.rewardItem.type);
    // Reader has no method for integers, so this field goes through ReadField directly. In
    // millionths, 5000 stands for 0.005 of the currency.
    if (r.Has("paidValue") && !ReadField(r.object(), "paidValue", s.paid.value))
        r.Bad("paidValue", "an integer (millionths of the currency)");
    r.Text("currency", s.paid.currencyCode);
    return s;
}

AdNetworkScript ReadAdNetwork(const Reader& r) {
    AdNetworkScript s;
    r.Seconds("initLatency", s.initLatency);
    if (r.Has("adapters")) {
        const json& list = r.object().at("adapters");
        // Collected apart from s, so that one bad entry keeps the whole default list.
        std::vector<AdapterScript> adapters;
        bool good = list.is_array();
        // A value that isn't an array is replaced by an empty one, so the loop is skipped and good
        // stays false.
        for (const json& entry : good ? list : json::array()) {
            AdapterScript adapter;
            if (!entry.is_object() || !ReadField(entry, "name", adapter.name)) {
                good = false;
                break;
            }
            // Only the name is required; the results of the other two reads are ignored.
            ReadField(entry, "ready", adapter.ready);
            // Has to follow the read of ready and precede that of description: {"name": "x",
            // "ready": false} ends up as "Not ready", unless the entry brings its own text.
            adapter.description = adapter.ready ? "Ready" : "Not ready";
            ReadField(entry, "description", adapter.description);
            adapters.push_back(std::move(adapter));
        }
        if (good) {
            s.adapters = std::move(adapters);
        } else {
            r.Bad("adapters", "an array of {\"name\": string, \"ready\": bool}");
        }
    }
    s.banner = ReadFormat(r.Child("banner"));
    s.interstitial = ReadFormat(r.Child("interstitial"));
    s.rewarded = ReadFormat(r.Child("rewarded"));
    s.rewardedInterstitial = ReadFormat(r.Child("rewardedInterstitial"));
    s.appOpen = ReadFormat(r.Child("appOpen"));
    return s;
}

// Takes the starting values as s, so keys absent from r keep what the caller passed rather than
// the struct's defaults.
FallbackPlacementScript ReadPlacement(const Reader& r, FallbackPlacementScript s) {
    r.Sequence("fill", s.fill, kFills);
    r.Seconds("loadLatency", s.loadLatency);
    r.Enum("loadError", s.loadError, kLoadErrors);
    r.Text("loadMessage", s.loadMessage);
    r.Enum("show", s.show, kShowOutcomes);
    r.Seconds("showLatency", s.showLatency);
    r.Enum("showError", s.showError, kShowErrors);
    r.Text("showMessage", s.showMessage);
    r.Seconds("duration", s.duration);
    r.Bool("click", s.click);
    r.Enum("completion", s.completion, kCompletions);
    return s;
}

FallbackScript ReadFallback(const Reader& r) {
    FallbackScript s;
    // Without the key, initialization succeeds. A string other than ok or fail leaves initSucceeds
    // as the struct sets it.
    std::string init = "ok";
    r.Text("init", init);
    if (init == "ok" || init == "fail") {
        s.initSucceeds = init == "ok";
    } else {
        r.Bad("init", "\"ok\" or \"fail\"");
    }
    r.Seconds("initLatency", s.initLatency);
    r.Enum("initError", s.initError, kInitErrors);
    r.Text("initMessage", s.initMessage);
    s.placement = ReadPlacement(r.Child("placement"), s.placement);
    // Must come after the common placement is read, since that is the base for the named ones.
    // With a common loadLatency of 2 and a named entry that states only fill, the entry still has
    // a loadLatency of 2.
    const Reader named = r.Child("placements");
    // An entry that isn't an object is logged by Child and becomes a plain copy of the common
    // placement.
    for (const auto& [name, entry] : named.object().items()) {
        // Each named placement starts from the common one and changes what it states.
        s.placements[name] = ReadPlacement(named.Child(name), s.placement);
    }
    return s;
}

// Unlike the ad errors, the three errors here can be absent, so they are read with OptionalError
// and may be null in the JSON.
ConsentScript ReadConsent(const Reader& r) {
    ConsentScript s;
    r.Sequence("statuses", s.statuses, kConsentStatuses);
    r.Enum("region", s.region, kRegions);
    r.Text("deviceHashedId", s.deviceHashedId);
    r.Seconds("latency", s.latency);
    r.OptionalError("updateError", &FormError::errorCode, s.updateError);
    r.Bool("formAvailable", s.formAvailable);
    r.OptionalError("formLoadError", &FormError::errorCode, s.formLoadError);
    r.OptionalError("formShowError", &FormError::errorCode, s.formShowError);
    r.Seconds("formDuration", s.formDuration);
    return s;
}

AnalyticsScript ReadAnalytics(const Reader& r) {
    AnalyticsScript s;
    r.Enum("dependency", s.dependency, kDependencies);
    r.Seconds("latency", s.latency);
    return s;
}

RemoteConfigScript ReadRemoteConfig(const Reader& r) {
    RemoteConfigScript s;
    r.Enum("fetch", s.fetch, kFetchOutcomes);
    r.Seconds("fetchLatency", s.fetchLatency);
    r.Seconds("throttleSeconds", s.throttleSeconds);
    r.BoolMap("values", s.values);
    r.Seconds("defaultsLatency", s.defaultsLatency);
    r.Seconds("activateLatency", s.activateLatency);
    if (r.Has("updates")) {
        const json& list = r.object().at("updates");
        if (!list.is_array()) {
            r.Bad("updates", "an array");
            // The updates are read last, so returning here loses no other key; one read further
            // down would be skipped.
            return s;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i].is_object()) {
                r.Bad("updates", "an array of objects");
                // Drops this element alone and keeps the others, unlike the adapters list, which
                // is taken whole or not at all.
                continue;
            }
            // Gives paths such as remoteConfig.updates[0].delay. The index is the position in the
            // JSON, even after skipped elements.
            const Reader entry(list[i], r.Path("updates[" + std::to_string(i) + "]"));
            ConfigUpdateScript update;
            entry.Seconds("delay", update.delay);
            entry.BoolMap("values", update.values);
            // An error of null counts as no error. When one is set, RemoteConfigState::Apply
            // announces it and leaves the values unused.
            if (entry.Has("error") && !list[i].at("error").is_null()) {
                std::string error;
                entry.Text("error", error);
                update.error = error;
            }
            s.updates.push_back(std::move(update));
        }
    }
    return s;
}

// Built on first use and shared by the whole process; each new ServicesSystem starts from a copy
// of it.
ServiceScript& ProcessScript() {
    static ServiceScript script;
    return script;
}

}  // namespace

const AdFormatScript& AdNetworkScript::format(AdFormat which) const {
    switch (which) {
        case AdFormat::Banner:
            return banner;
        case AdFormat::Interstitial:
            return interstitial;
        case AdFormat::Rewarded:
            return rewarded;
        case AdFormat::RewardedInterstitial:
            return rewardedInterstitial;
        case AdFormat::AppOpen:
            return appOpen;
    }
    // Reached only by a value with no case above; a reference to some member has to be returned.
    return interstitial;
}

// An id without an entry of its own gets the common placement. The reference points into this
// script and must not be kept beyond it.
const FallbackPlacementScript& FallbackScript::ForPlacement(std::string_view placementId) const {
    const auto it = placements.find(placementId);
    return it == placements.end() ? placement : it->second;
}

ServiceScript ServiceScript::FromJson(const json& json) {
    ServiceScript s;
    if (!json.is_object()) {
        Debug::LogError("Service script: the script must be a JSON object; the defaults stay");
        return s;
    }
    const Reader root(json, "");
    s.adNetwork = ReadAdNetwork(root.Child("adNetwork"));
    s.fallback = ReadFallback(root.Child("fallback"));
    s.consent = ReadConsent(root.Child("consent"));
    s.analytics = ReadAnalytics(root.Child("analytics"));
    s.remoteConfig = ReadRemoteConfig(root.Child("remoteConfig"));
    return s;
}

// False means the current script is unchanged. True doesn't mean that every field was good: bad
// fields are logged and fall back to their defaults.
bool Services::LoadScriptFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Debug::LogError("Service script \"" + path + "\" could not be read; the script stays");
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    const auto parsed = ParseJson(text.str(), "the service script");
    if (!parsed) return false;
    // Checked before FromJson, which would answer a non-object with a default script that then
    // replaces the current one.
    if (!parsed->is_object()) {
        Debug::LogError("Service script \"" + path + "\" is not a JSON object; the script stays");
        return false;
    }
    // Keys absent from the file get their defaults, not the values of the previous script, since
    // FromJson starts afresh.
    SetScript(ServiceScript::FromJson(*parsed));
    return true;
}

void Services::SetScript(ServiceScript script) {
    // Stored first, because the world's system is given a copy of the stored script.
    ProcessScript() = std::move(script);
    if (World* world = World::Current()) {
        if (auto* services = world->FindSystem<ServicesSystem>())
            services->SetScript(ProcessScript());
    }
}

// The reference stays attached to the one process script, so its contents change with the next
// SetScript.
const ServiceScript& Services::script() {
    return ProcessScript();
}

}  // namespace engine
