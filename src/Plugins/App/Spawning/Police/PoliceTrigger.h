#pragma once

#include "Plugins/App/Shared/IInitializable.h"
#include "Plugins/FSA/Components/Easy/EasyTrigger.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Util/RandomGenerator.h"

#include <glm/vec2.hpp>

namespace game {

class EasyFsa;
class PoliceSpawner;

// Lets a person's automaton react to the police being about: every period (drawn afresh each
// time) it sends its trigger while some officer the spawner sent is alive. A scene without police
// never sends it. Its periods come from a generator of its own, so adding it to people leaves the
// city's shared random draws as they were.
class PoliceTrigger : public engine::Behaviour, public IInitializable {
public:
    explicit PoliceTrigger(EasyTriggerRef trigger, glm::vec2 period = {1.0f, 2.0f});

    void Initialize() override;

protected:
    void Awake() override;
    void Update() override;

private:
    EasyTriggerRef _trigger;
    glm::vec2 _period;
    PoliceSpawner* _policeSpawner = nullptr;
    EasyFsa* _fsa = nullptr;
    float _timeLeft = 0.0f;
    engine::RandomGenerator _random{0};
};

}  // namespace game
