#pragma once

#include "Plugins/App/Animations/IArmsLayerCondition.h"
#include "Plugins/App/Shared/Updates/ILateUpdatable.h"
#include "Plugins/App/Shared/Updates/IUpdatable.h"

#include "Engine/Core/Behaviour.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class CharacterArsenal;

// The reload clip's progress follows the gun's reload timer; while it plays, chest and head take
// a fixed pose over the animation so the character looks at its hands.
class CharacterReloadAnimation : public engine::Behaviour,
                                 public IUpdatable,
                                 public ILateUpdatable,
                                 public IArmsLayerCondition {
public:
    struct Settings {
        float progressModifier = 1.0f;
        glm::quat chestRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat headRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    CharacterReloadAnimation() = default;
    explicit CharacterReloadAnimation(const Settings& settings) : _settings(settings) {}

    bool IsReloading() const;
    bool IsMet() const override { return IsReloading(); }
    void OnUpdate() override;
    void OnLateUpdate() override;

protected:
    void Awake() override;

private:
    Settings _settings;
    engine::Animator* _animator = nullptr;
    CharacterArsenal* _arsenal = nullptr;
    engine::Transform* _chest = nullptr;
    engine::Transform* _head = nullptr;
};

}  // namespace game
