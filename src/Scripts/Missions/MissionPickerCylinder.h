#pragma once

#include "Scripts/Missions/Hardness.h"

#include "Engine/Core/Component.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/MeshKind.h"

#include <vector>

namespace engine {
class MeshRenderer;
}

namespace game {

class IMissionDisplayData;

// The glowing disc on the pavement that marks where a mission is offered, coloured by how hard it
// is.
class MissionPickerCylinder final : public engine::Component {
public:
    struct HardnessMaterial {
        game::Hardness Hardness = game::Hardness::Easy;
        engine::Color Color;
        engine::Material Material = engine::Material::Emissive;
    };

    // No materials throws for "hardnessMaterials". Needs a mesh renderer on its object.
    explicit MissionPickerCylinder(std::vector<HardnessMaterial> hardnessMaterials);

    // Dresses the column in the material of the mission's difficulty.
    void Initialize(const IMissionDisplayData& mission);
    // The first record of that hardness, else the first record.
    const HardnessMaterial& GetMaterial(Hardness hardness) const;

private:
    std::vector<HardnessMaterial> _hardnessMaterials;
    engine::MeshRenderer* _meshRenderer = nullptr;
};

}  // namespace game
