/*
 * Colours a mission's disc by finding the record for its difficulty and setting that record's
 * material and colour on the mesh renderer of the same object.
 */
#include "Scripts/Missions/MissionPickerCylinder.h"

#include "Plugins/Validation/ValidationExtensions.h"
#include "Scripts/Missions/IMissionDisplayData.h"

#include "Engine/Core/Errors.h"
#include "Engine/Rendering/MeshRenderer.h"

#include <algorithm>

namespace game {

MissionPickerCylinder::MissionPickerCylinder(std::vector<HardnessMaterial> hardnessMaterials)
    : _hardnessMaterials(std::move(hardnessMaterials)) {
    // GetMaterial falls back to the front record, which an empty list would not have.
    if (_hardnessMaterials.empty())
        throw engine::ArgumentException("A mission column needs at least one material.", "hardnessMaterials");
}

void MissionPickerCylinder::Initialize(const IMissionDisplayData& mission) {
    // Looked up here: a scene being built dresses it before its objects wake.
    if (_meshRenderer == nullptr) ValidationExtensions::Require(this, _meshRenderer);
    const HardnessMaterial& material = GetMaterial(mission.Difficulty());
    _meshRenderer->SetMaterial(material.Material);
    _meshRenderer->SetColor(material.Color);
}

const MissionPickerCylinder::HardnessMaterial& MissionPickerCylinder::GetMaterial(Hardness hardness) const {
    const auto found = std::find_if(_hardnessMaterials.begin(), _hardnessMaterials.end(),
                                    [hardness](const HardnessMaterial& m) { return m.Hardness == hardness; });
    // With only an Easy record in the list, a Difficult mission is dressed as Easy instead of
    // failing.
    return found != _hardnessMaterials.end() ? *found : _hardnessMaterials.front();
}

}  // namespace game
