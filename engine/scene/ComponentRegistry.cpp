/*
 * Holds one program-wide table of component types and answers lookups by name or by C++ type.
 * Entries live in a deque and both maps point into it, so a pointer handed out stays valid while
 * later types are added at the back.
 */
#include "engine/scene/ComponentRegistry.h"

#include <deque>

namespace Engine {
namespace {
struct RegistryState {
    std::deque<ComponentTypeInfo> types;  // stable addresses
    std::unordered_map<std::string, ComponentTypeInfo*> byName;
    std::unordered_map<std::type_index, ComponentTypeInfo*> byType;
};
// Built on first use, so registrations that run in static initialisers of other source files find
// a constructed table whatever their order.
RegistryState& State() {
    static RegistryState state;
    return state;
}
}  // namespace

ComponentTypeInfo& ComponentRegistry::Add(ComponentTypeInfo info) {
    auto& s = State();
    // The first registration of a name wins: a repeat drops the new info and returns the stored
    // entry.
    auto existing = s.byName.find(info.name);
    if (existing != s.byName.end())
        return *existing->second;
    s.types.push_back(std::move(info));
    ComponentTypeInfo* stored = &s.types.back();
    s.byName[stored->name] = stored;
    s.byType[stored->type] = stored;
    return *stored;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) {
    auto& s = State();
    auto it = s.byName.find(std::string(name));
    return it == s.byName.end() ? nullptr : it->second;
}

const ComponentTypeInfo* ComponentRegistry::Find(const std::type_info& type) {
    auto& s = State();
    auto it = s.byType.find(std::type_index(type));
    return it == s.byType.end() ? nullptr : it->second;
}

// Copies the names in registration order.
std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& t : State().types)
        out.push_back(t.name);
    return out;
}

}  // namespace Engine
