/*
 * Counts down a random period and, each time it runs out, fires a trigger on the parent's
 * automaton if any police are alive. Awake finds the automaton and seeds the generator before
 * Initialize draws the first period.
 */
#include "Plugins/App/Spawning/Police/PoliceTrigger.h"

#include "Plugins/App/Spawning/Police/PoliceSpawner.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"

namespace game {
namespace {

constexpr std::uint64_t kPoliceTriggerSeed = 0x9e3779b97f4a7c15ULL;

}  // namespace

PoliceTrigger::PoliceTrigger(EasyTriggerRef trigger, glm::vec2 period) : _trigger(trigger), _period(period) {
    if (_trigger == nullptr) throw engine::ArgumentNullException("trigger");
    if (_period.x < 0.0f || _period.y < _period.x)
        throw engine::ArgumentException(
            "The police trigger's period must be [minimum, maximum] with 0 <= "
            "minimum <= maximum.");
}

void PoliceTrigger::Awake() {
    ValidationExtensions::RequireInParent(this, _fsa);
    // One stream per trigger, the same every run.
    _random.Seed(kPoliceTriggerSeed, InstanceId());
    Initialize();
}

// Does not seed again, so a person started over draws on from the same stream.
void PoliceTrigger::Initialize() {
    _timeLeft = _random.Range(_period.x, _period.y);
}

void PoliceTrigger::Update() {
    _timeLeft -= GetWorld().GetTime().DeltaTime();
    if (_timeLeft > 0.0f) return;
    // Time overrun is dropped, not carried over: at -0.3 the next period is still a full draw, and
    // a frame sends at most one trigger.
    Initialize();
    // People may be made before the police; looked for again at each period until found.
    if (_policeSpawner == nullptr) _policeSpawner = GetWorld().FindObjectOfType<PoliceSpawner>();
    if (_policeSpawner != nullptr && _policeSpawner->AnyPoliceAlive()) _fsa->Trigger(_trigger);
}

}  // namespace game
