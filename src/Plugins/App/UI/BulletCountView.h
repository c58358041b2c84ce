#pragma once

#include "Engine/Core/Behaviour.h"

#include <optional>
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CharacterArsenal;
class Weapon;

// Clip and reserve of the weapon in hand ("12/48"), over a panel shown for guns only. Rewritten
// only when a number changes.
class BulletCountView : public engine::Behaviour {
public:
    BulletCountView(engine::Image* panel, engine::Text* text);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Image* _panel;
    engine::Text* _text;
    CharacterArsenal* _arsenal = nullptr;
    const Weapon* _previousWeapon = nullptr;
    std::optional<int> _oldClip;
    std::optional<int> _oldTotal;
    std::string _stringBuilder;
};

}  // namespace game
