/*
 * Maps names to builder functions; an empty builder is refused on registration, so one returned by
 * Get can be called.
 */
#include "Engine/Core/Templates.h"

#include "Engine/Core/Errors.h"

namespace engine {

void TemplateRegistry::Register(std::string name, TemplateBuilder builder) {
    if (!builder) throw ArgumentNullException("builder");
    _builders[std::move(name)] = std::move(builder);
}

const TemplateBuilder& TemplateRegistry::Get(const std::string& name) const {
    auto found = _builders.find(name);
    if (found == _builders.end())
        throw ArgumentException("No template named " + name + " is registered.", "templateName");
    // Registering this name again changes the builder behind the reference.
    return found->second;
}

}  // namespace engine
