/*
 * Holds one aggressor for a character and decides which offers may replace it. Notices from the
 * bus pass the conditions in OnDanger first, while ejections and outside callers go straight to
 * TrySetSource, where the team and priority rules apply to everyone. Whether the aggressor still
 * counts is checked on each read, so nothing has to clear the memory when it dies.
 */
#include "Plugins/App/AI/DangerMemory.h"

#include "Plugins/App/AI/DecisionTree/HitTriggerConditions.h"
#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/TeamExt.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"

namespace game {

DangerMemory::DangerMemory(Settings settings) : _settings(std::move(settings)) {
    if (_settings.eventBus == nullptr) throw engine::ArgumentNullException("eventBus");
}

// Climbs to the character and then searches down from it, so context and the memory may sit on
// different branches below the character.
DangerMemory& DangerMemory::RequireFor(const engine::Component* context) {
    Character* character = nullptr;
    ValidationExtensions::RequireInParent(context, character);
    DangerMemory* memory = nullptr;
    ValidationExtensions::RequireInChildren(character, memory);
    return *memory;
}

void DangerMemory::Awake() {
    ValidationExtensions::RequireInParent(this, _character);
    // Not every person uses cars; those who do are offered whoever throws them out.
    _characterInVehicle = _character->GetComponentInChildren<CharacterInVehicle>(true);
    // The targeted channel passes on who was hit and the other passes null, so the conditions can
    // tell the two deliveries apart.
    _targetedSubscription = _settings.eventBus->TargetedDanger().Subscribe(
        [this](ITarget& hittable, const DangerArgs& args) { OnDanger(args, &hittable); }, this);
    _dangerSubscription = _settings.eventBus->Danger().Subscribe(
        [this](const DangerArgs& args) { OnDanger(args, nullptr); }, this);
    if (_characterInVehicle != nullptr) {
        _ejectedSubscription = _characterInVehicle->Ejected().Subscribe(
            [this](CarSit&, ITarget* ejector) {
                if (ejector != nullptr) TrySetSource(ejector);
            },
            this);
    }
}

// The callbacks capture this, so they have to be removed before the object goes away.
void DangerMemory::OnDestroy() {
    _settings.eventBus->TargetedDanger().Unsubscribe(_targetedSubscription);
    _settings.eventBus->Danger().Unsubscribe(_dangerSubscription);
    if (_characterInVehicle != nullptr) _characterInVehicle->Ejected().Unsubscribe(_ejectedSubscription);
}

void DangerMemory::OnDanger(const DangerArgs& args, const ITarget* hittable) {
    ITarget* source = nullptr;
    if (!args.TryGetDangerSource(source)) return;
    // The conditions change nothing, and TrySetSource turns a disabled memory down: asking them
    // first spares the far-off bulk of a crowd a look at its objects' flags.
    if (!HitTriggerCondition::AreAllMet(_settings.conditions, *_character, hittable, args)) return;
    TrySetSource(source);
}

void DangerMemory::TrySetSource(ITarget* source) {
    if (source == nullptr || !IsActiveAndEnabled()) return;
    // Stands before the priority rules, so even an offer that replaces a dead aggressor must be
    // one the character can attack.
    if (!TeamExt::CanAttack(*_character, *source)) return;

    // A null here means either that nothing was remembered yet or that the aggressor vanished.
    // _remembers tells the two apart, because only a vanished or dead one lets an offer skip the
    // priorities.
    ITarget* remembered = _lastDangerSource.Get();
    // A dead or vanished aggressor gives way to any live one, whatever the priorities.
    const bool rememberedIsGone = _remembers && (remembered == nullptr || !remembered->IsActive());
    if (!(rememberedIsGone && source->IsActive())) {
        int priority = 0;
        // A team without an entry cannot displace a live aggressor, nor become the first one
        // remembered.
        if (!TryGetPriority(source, priority)) return;
        int rememberedPriority = 0;
        // Equal priority replaces: against a remembered 2, an offer of 1 is turned down, while 2
        // or 3 takes over. A remembered target that is null or has no entry gives way to any
        // listed team.
        if (TryGetPriority(remembered, rememberedPriority) && priority < rememberedPriority) return;
    }
    // The same one again keeps the spawn it was remembered in.
    if (remembered != source) _lastDangerSource = source;
    _remembers = true;
}

bool DangerMemory::TryGetLastDangerSource(ITarget*& source) const {
    source = _lastDangerSource.Get();
    return source != nullptr && source->IsActive();
}

bool DangerMemory::TryGetPriority(const ITarget* target, int& priority) const {
    priority = 0;
    if (target == nullptr) return false;
    for (const TeamPriority& entry : _settings.priorities) {
        if (entry.Team == target->GetTeam()) {
            priority = entry.Priority;
            return true;
        }
    }
    return false;
}

// Both fields go together: an empty handle with _remembers still set would pass for a vanished
// aggressor and let the next active offer skip the priorities.
void DangerMemory::Initialize() {
    _lastDangerSource = {};
    _remembers = false;
}

}  // namespace game
