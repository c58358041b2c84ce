#pragma once

#include "Plugins/App/Characters/Visuals/HumanoidLook.h"
#include "Plugins/App/Characters/Visuals/Sex.h"

#include <string>
#include <string_view>

namespace engine {
class AnimatorController;
}

namespace game {

// One look of a person: its identifier, the animator controller that moves it, its sex (voices
// follow it) and the body it is built with. Shared and compared by identity.
class AppearanceConfig {
public:
    AppearanceConfig() = default;
    AppearanceConfig(std::string name, std::string id, const engine::AnimatorController* animator, Sex sex,
                     HumanoidLook body = {});

    const std::string& Name() const { return _name; }
    const std::string& ID() const { return _id; }
    const engine::AnimatorController* Animator() const { return _animator; }
    Sex GetSex() const { return _sex; }
    const HumanoidLook& Body() const { return _body; }

    // After an edit: a blank id becomes the name, trimmed, lower-cased, each space an underscore.
    void OnValidate();
    static std::string IdFromName(std::string_view name);

private:
    std::string _name;
    std::string _id;
    const engine::AnimatorController* _animator = nullptr;
    Sex _sex = Sex::Male;
    HumanoidLook _body;
};

}  // namespace game
