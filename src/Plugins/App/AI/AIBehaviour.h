#pragma once

#include "Engine/Core/Component.h"

namespace game {

class BehaviourType;

// Names the kind of behaviour the machine on the same object plays.
class AIBehaviour : public engine::Component {
public:
    explicit AIBehaviour(const BehaviourType* type = nullptr) : _type(type) {}

    const BehaviourType* Type() const { return _type; }

private:
    const BehaviourType* _type;
};

}  // namespace game
