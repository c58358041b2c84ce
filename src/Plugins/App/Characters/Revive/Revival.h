#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <vector>

namespace game {

class Character;
class IInitializable;
class IRevivalHandler;

// Brings a dead character back where he lies: the handlers prepare, his object is switched off
// and on, everything resettable under him starts over as if freshly spawned, the handlers mend
// what he should keep, and Revived is raised.
class Revival : public engine::Behaviour {
public:
    void Revive();
    engine::Event<Revival&>& Revived() { return _revived; }

protected:
    void Awake() override;

private:
    Character* _character = nullptr;
    std::vector<IInitializable*> _initializables;
    std::vector<IRevivalHandler*> _handlers;
    engine::Event<Revival&> _revived;
};

}  // namespace game
