#pragma once

#include "Engine/Core/Behaviour.h"

#include <optional>

namespace engine {
class Image;
}

namespace game {

class CharacterArsenal;

// How far the reload of the gun in hand has come, as a fill; hidden when nothing reloads.
class ReloadBarView : public engine::Behaviour {
public:
    explicit ReloadBarView(engine::Image* image);

protected:
    void Awake() override;
    void Update() override;

private:
    std::optional<float> CurrentFill() const;

    std::optional<float> _lastFill;
    engine::Image* _image;
    CharacterArsenal* _characterArsenal = nullptr;
};

}  // namespace game
