/*
 * Turns a run-time type into a short readable name: ShortTypeName demangles it and StripNamespaces
 * drops the qualifiers, also inside template arguments.
 */
#include "Engine/Core/TypeName.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

namespace engine {

std::string StripNamespaces(const std::string& name) {
    // Types in an unnamed namespace demangle with this pseudo-qualifier.
    static const std::string kAnonymous = "(anonymous namespace)::";
    // These go first: the closing parenthesis would move identifierStart past the text, and the
    // loop below would then keep it.
    std::string qualifiedName = name;
    for (auto at = qualifiedName.find(kAnonymous); at != std::string::npos;
         at = qualifiedName.find(kAnonymous)) {
        qualifiedName.erase(at, kAnonymous.size());
    }
    std::string result;
    result.reserve(qualifiedName.size());
    // "engine::Factory<game::Pool>" drops "engine" at the first "::", moves this to 8 after
    // "Factory<", then drops "game" back to 8, giving "Factory<Pool>".
    std::size_t identifierStart = 0;  // in result
    for (std::size_t i = 0; i < qualifiedName.size(); ++i) {
        const char c = qualifiedName[i];
        if (c == ':' && i + 1 < qualifiedName.size() && qualifiedName[i + 1] == ':') {
            result.resize(identifierStart);  // drop the qualifier just read
            ++i;
            continue;
        }
        const bool identifierChar = std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        result.push_back(c);
        if (!identifierChar) identifierStart = result.size();
    }
    return result;
}

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free. If it fails, the mangled name is used
    // instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return StripNamespaces(status == 0 && demangled ? demangled.get() : type.name());
}

}  // namespace engine
