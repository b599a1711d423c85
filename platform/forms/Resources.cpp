/*
 * Keeps one name-keyed registry per resource kind and builds the public register and find
 * functions on it. Register copies a resource into the map for its type, keyed by its name as a
 * std::string. Find converts the name of a WResourceID and looks it up in the same map. No entries
 * are removed, and std::map does not move its elements, so pointers returned by the find functions
 * stay valid as later resources are registered.
 */
#include "Resources.h"

#include <map>
#include <string>

namespace platform {

namespace {

// Function-local maps, so registrations from other translation units find them constructed.
template <typename Resource> std::map<std::string, Resource>& Registry() {
    static std::map<std::string, Resource> registry;
    return registry;
}

template <typename Resource> bool Register(const Resource& resource) {
    // A resource without a name cannot be keyed, so it is refused.
    if (resource.name == nullptr)
        return false;
    // emplace leaves an existing entry untouched and reports false when the name is already taken,
    // so the first registration wins.
    return Registry<Resource>().emplace(resource.name, resource).second;
}

template <typename Resource> const Resource* Find(const WResourceID& id) {
    // An empty id gives null without touching the registry.
    if (id.IsEmpty())
        return nullptr;
    const auto& registry = Registry<Resource>();
    const auto found = registry.find(id.GetName().Std());
    return found == registry.end() ? nullptr : &found->second;
}

} // namespace

// Each wrapper instantiates the templates for one resource kind, so every kind has its own map.
bool RegisterDialogTemplate(const DialogTemplate& resource) {
    return Register(resource);
}
bool RegisterMenu(const MenuResource& resource) {
    return Register(resource);
}
bool RegisterAcceleratorTable(const AcceleratorTable& resource) {
    return Register(resource);
}
bool RegisterToolbar(const ToolbarResource& resource) {
    return Register(resource);
}
bool RegisterIcon(const IconResource& resource) {
    return Register(resource);
}

const DialogTemplate* FindDialogTemplate(const WResourceID& id) {
    return Find<DialogTemplate>(id);
}
const MenuResource* FindMenu(const WResourceID& id) {
    return Find<MenuResource>(id);
}
const AcceleratorTable* FindAcceleratorTable(const WResourceID& id) {
    return Find<AcceleratorTable>(id);
}
const ToolbarResource* FindToolbar(const WResourceID& id) {
    return Find<ToolbarResource>(id);
}
const IconResource* FindIcon(const WResourceID& id) {
    return Find<IconResource>(id);
}

} // namespace platform
