#pragma once

#include <string>

namespace engine {
class ContentReader;
}

namespace game {

// A trigger identity shared by every machine that uses it: one asset per id,
// loaded once. Two triggers are the same only when they are the same asset,
// whatever their names.
class EasyTrigger {
public:
    explicit EasyTrigger(std::string assetName) : _name(std::move(assetName)) {}

    // Fields "overrideName" and "overridenName"; the asset's id is its name.
    static EasyTrigger Read(engine::ContentReader& reader);

    const std::string& Name() const { return _name; }
    bool OverrideName() const { return _overrideName; }
    void SetOverrideName(bool overrideName) { _overrideName = overrideName; }
    const std::string& OverridenName() const { return _overridenName; }
    void SetOverridenName(std::string name) { _overridenName = std::move(name); }

    // The name a designer reads in logs.
    const std::string& ToString() const { return _overrideName ? _overridenName : _name; }

private:
    std::string _name;
    bool _overrideName = false;
    std::string _overridenName = "Trigger";
};

// Machines built in the scene trigger by asset address: equality and hash
// are the asset's identity.
using EasyTriggerRef = const EasyTrigger*;

}  // namespace game
