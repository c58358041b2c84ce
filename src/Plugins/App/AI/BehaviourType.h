#pragma once

#include <string>

namespace game {

// A kind of behaviour (a calm pedestrian, an armed gangster): an identity key only, compared by
// address; the name is for designers and logs.
class BehaviourType {
public:
    explicit BehaviourType(std::string name) : _name(std::move(name)) {}
    BehaviourType(const BehaviourType&) = delete;
    BehaviourType& operator=(const BehaviourType&) = delete;

    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

}  // namespace game
