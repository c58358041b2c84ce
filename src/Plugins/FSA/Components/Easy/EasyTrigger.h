#pragma once

#include "Engine/Core/Object.h"

#include <string>

namespace game {

// A trigger identity shared by every machine that uses it. Two triggers are
// the same only when they are the same asset, whatever their names.
class EasyTrigger final : public engine::Object {
public:
    explicit EasyTrigger(std::string assetName) : engine::Object(std::move(assetName)) {}

    bool OverrideName() const { return _overrideName; }
    void SetOverrideName(bool overrideName) { _overrideName = overrideName; }
    const std::string& OverridenName() const { return _overridenName; }
    void SetOverridenName(std::string name) { _overridenName = std::move(name); }

    // The name a designer reads in logs.
    const std::string& ToString() const { return _overrideName ? _overridenName : Name(); }

private:
    bool _overrideName = false;
    std::string _overridenName = "Trigger";
};

// Machines built in the scene trigger by asset address: equality and hash
// are the asset's identity.
using EasyTriggerRef = const EasyTrigger*;

}  // namespace game
