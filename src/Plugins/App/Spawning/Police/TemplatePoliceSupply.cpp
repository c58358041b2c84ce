/*
 * Makes officers and cars from world templates and reuses officers whose objects are switched off.
 * A reused officer keeps his address, so the generation number alone tells the new man from the
 * old for anyone still holding a pointer. Cars are made anew on each call and not tracked.
 */
#include "Plugins/App/Spawning/Police/TemplatePoliceSupply.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Shared/IInitializable.h"
#include "Plugins/App/Vehicles/Car.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Rigidbody.h"

#include <algorithm>

namespace game {
namespace {

// Placed before its creation hooks run, so its agent and body start where it stands.
template <class T>
T& MakeAt(engine::World& world, const std::string& templateName, glm::vec3 position, glm::quat rotation) {
    const engine::TemplateBuilder& build = world.Templates().Get(templateName);
    engine::GameObject& object = world.Instantiate([&](engine::World& w) -> engine::GameObject& {
        engine::GameObject& made = build(w);
        made.GetTransform().SetPositionAndRotation(position, rotation);
        return made;
    });
    T* found = object.GetComponent<T>();
    if (found == nullptr)
        throw engine::InvalidOperationException("Template " + templateName +
                                                " makes no police officer or car.");
    return *found;
}

}  // namespace

Character& TemplatePoliceSupply::GetOfficer(glm::vec3 position, glm::quat rotation) {
    // Takes the earliest made officer whose object is off, whoever switched it off.
    const auto idle = std::find_if(_officers.begin(), _officers.end(), [](const Character* officer) {
        return !officer->GetGameObject().ActiveSelf();
    });
    if (idle == _officers.end()) {
        Character& officer = MakeAt<Character>(GetWorld(), _officerTemplate, position, rotation);
        _officers.push_back(&officer);
        _generations[&officer] = 0;
        return officer;
    }
    Character& officer = **idle;
    // Made at 0, an officer handed out for the third time stands at 2.
    ++_generations[&officer];
    engine::GameObject& object = officer.GetGameObject();
    object.GetTransform().SetPositionAndRotation(position, rotation);
    // Speed left from his last use would otherwise carry him away from the new spot.
    if (auto* body = object.GetComponent<engine::Rigidbody>()) body->SetVelocity(glm::vec3(0.0f));
    // Started over as if new (alive, his arsenal, his memory and automaton from the start), then
    // switched on, when what acts on being enabled finds him fresh.
    object.GetComponentsInChildren(_initializables, true);
    // The list is a member, so an Initialize that led back into GetOfficer would change it during
    // this loop.
    for (IInitializable* initializable : _initializables) initializable->Initialize();
    object.SetActive(true);
    return officer;
}

Car& TemplatePoliceSupply::GetCar(glm::vec3 position, glm::quat rotation) {
    return MakeAt<Car>(GetWorld(), _carTemplate, position, rotation);
}

void TemplatePoliceSupply::Despawn(Character& officer) {
    // The switch is the only record that he is free. His generation stays until he is handed out
    // again, so older entries match him until then.
    officer.GetGameObject().SetActive(false);
}

int TemplatePoliceSupply::GenerationOf(const Character& officer) const {
    const auto found = _generations.find(&officer);
    // An officer not made here gives 0, the same as one handed out for the first time.
    return found == _generations.end() ? 0 : found->second;
}

}  // namespace game
