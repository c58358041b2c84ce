#pragma once

#include "Plugins/App/Vehicles/Visuals/CarDamageLevel.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/MeshKind.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class Car;

// Shows the damage of the car above on its drawn body: smoke rising from the bonnet once it is
// badly damaged, flames and a charred body once it is broken. Looks only: the car's own rules
// decide what damage does.
class CarDamageEffects final : public engine::Behaviour {
public:
    static constexpr int kPuffCount = 6;
    static constexpr int kFlameCount = 4;

    CarDamageLevel Level() const { return _level; }
    bool IsSmoking() const;
    bool IsBurning() const;
    // The colour a body piece is drawn in once the car burns.
    static engine::Color Charred(const engine::Color& paint);

protected:
    void Awake() override;
    void Update() override;

private:
    struct Look {
        engine::MeshRenderer* renderer;
        engine::Color color;
        engine::Material material;
    };

    void Show(CarDamageLevel level);
    void Animate(float time);

    Car* _car = nullptr;
    CarDamageLevel _level = CarDamageLevel::Intact;
    std::vector<Look> _body;
    engine::GameObject* _smoke = nullptr;
    engine::GameObject* _fire = nullptr;
    std::array<engine::Transform*, kPuffCount> _puffs{};
    std::array<engine::MeshRenderer*, kPuffCount> _puffRenderers{};
    std::array<engine::Transform*, kFlameCount> _flames{};
};

}  // namespace game
