#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// Short type names without namespaces ("Character", "Factory<ParticleEffectPoolObject>"),
// the form every error message uses.
std::string ShortTypeName(const std::type_info& type);

// Strips namespace qualifiers from a demangled name.
std::string StripNamespaces(const std::string& name);

template <class T>
const std::string& TypeName() {
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}

}  // namespace engine
