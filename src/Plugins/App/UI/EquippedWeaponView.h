#pragma once

#include "Plugins/App/UI/EquippedWeaponListener.h"

namespace engine {
class Image;
}

namespace game {

// The icon of the player's weapon in hand; nothing in hand hides it.
class EquippedWeaponView : public EquippedWeaponListener {
public:
    explicit EquippedWeaponView(engine::Image* image);

protected:
    void Refresh() override;

private:
    engine::Image* _image;
};

}  // namespace game
