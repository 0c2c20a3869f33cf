/*
 * Gives objects a running number, a readable type name and a shared life token, and forwards
 * destroy and persist requests to the current world. The destructor marks the token dead, so
 * whoever still shares it can tell without touching the object. Requests are dropped silently when
 * the object is not alive or no world exists.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::atomic<int> g_nextInstanceId{1};

std::string Demangle(const std::type_info& type) {
    static std::mutex mutex;
    static std::unordered_map<std::type_index, std::string> cache;
    std::lock_guard lock(mutex);
    auto it = cache.find(type);
    if (it != cache.end()) return it->second;
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = status == 0 && raw ? raw : type.name();
    // The demangler allocates with malloc, and freeing null after a failure is harmless.
    std::free(raw);
    // Keep the last name of "a::b::C<T>", including its template arguments.
    int depth = 0;
    // For "a::b::C<x::T>" start moves past "a::" and "b::", while the "::" inside the brackets is
    // at depth 1 and ignored, leaving "C<x::T>".
    size_t start = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        if (depth == 0 && full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':')
            start = i + 2;
    }
    return cache[type] = full.substr(start);
}
}  // namespace

Object::Object()
    : life_(std::make_shared<detail::LifeToken>()), instanceId_(g_nextInstanceId.fetch_add(1)) {}

Object::~Object() {
    life_->alive = false;
}

std::string Object::TypeName() const {
    // Dereferencing this yields the dynamic type, so subclasses need no override.
    return Demangle(typeid(*this));
}

std::string Object::ToString() const {
    return name + " (" + TypeName() + ")";
}

void Object::Destroy(Object* obj, float delay) {
    World* world = World::Current();
    if (!IsAlive(obj) || !world) return;
    world->RequestDestroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    World* world = World::Current();
    if (!IsAlive(obj) || !world) return;
    world->DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    World* world = World::Current();
    if (!IsAlive(obj) || !world) return;
    world->MakePersistent(obj);
}

}  // namespace engine
