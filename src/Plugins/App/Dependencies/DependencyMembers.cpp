/*
 * Keeps one program-wide table from component type to its registered members, which registration
 * fills and the two lookups return references into.
 */
#include "Plugins/App/Dependencies/DependencyMembers.h"

#include <unordered_map>

namespace game {
namespace {

struct Members {
    std::vector<DependencyMember> fields;
    std::vector<DependencyMember> properties;
};

// Built on first call, so registering from another file's static initialiser works in any order.
std::unordered_map<std::type_index, Members>& Registry() {
    static std::unordered_map<std::type_index, Members> registry;
    return registry;
}

// Matches the exact type, so members registered for a base class are not included; an unregistered
// type gets the shared empty entry and adds nothing to the table.
const Members& Find(const std::type_info& owner) {
    static const Members none;
    auto found = Registry().find(owner);
    return found == Registry().end() ? none : found->second;
}

}  // namespace

void DependencyMembers::Register(const std::type_info& owner, std::vector<DependencyMember> fields,
                                 std::vector<DependencyMember> properties) {
    Registry()[owner] = Members{std::move(fields), std::move(properties)};
}

const std::vector<DependencyMember>& DependencyMembers::Fields(const std::type_info& owner) {
    return Find(owner).fields;
}

const std::vector<DependencyMember>& DependencyMembers::Properties(const std::type_info& owner) {
    return Find(owner).properties;
}

}  // namespace game
