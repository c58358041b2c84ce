#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

class GameObject;
class World;

// Builds one copy of a template's hierarchy and returns its root. References between the new
// objects are set by the builder; shared assets (configurations, identities, buses) are captured
// by pointer and so shared by every copy.
using TemplateBuilder = std::function<GameObject&(World&)>;

// Named templates, instantiated through World::Instantiate.
class TemplateRegistry {
public:
    // Replaces a template of the same name.
    void Register(std::string name, TemplateBuilder builder);
    bool Contains(const std::string& name) const { return _builders.count(name) != 0; }
    // Throws an argument error naming "templateName" for an unknown name.
    const TemplateBuilder& Get(const std::string& name) const;

private:
    std::map<std::string, TemplateBuilder, std::less<>> _builders;
};

}  // namespace engine
