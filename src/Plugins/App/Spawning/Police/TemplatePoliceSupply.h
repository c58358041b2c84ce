#pragma once

#include "Plugins/App/Spawning/Police/IPoliceSupply.h"

#include "Engine/Core/Behaviour.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace game {

class IInitializable;

// Officers and cars made from the world's templates, until the city's pools hold the police:
// a despawned officer (switched off) is handed out again, started over; cars stay where they were
// left.
class TemplatePoliceSupply : public engine::Behaviour, public IPoliceSupply {
public:
    TemplatePoliceSupply(std::string officerTemplate, std::string carTemplate)
        : _officerTemplate(std::move(officerTemplate)), _carTemplate(std::move(carTemplate)) {}

    Character& GetOfficer(glm::vec3 position, glm::quat rotation) override;
    Car& GetCar(glm::vec3 position, glm::quat rotation) override;
    void Despawn(Character& officer) override;
    int GenerationOf(const Character& officer) const override;

    int OfficersMade() const { return static_cast<int>(_officers.size()); }

private:
    std::string _officerTemplate;
    std::string _carTemplate;
    std::vector<Character*> _officers;
    std::unordered_map<const Character*, int> _generations;
    std::vector<IInitializable*> _initializables;
};

}  // namespace game
