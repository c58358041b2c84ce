#pragma once

#include "Plugins/App/UI/EquippedWeaponListener.h"

namespace engine {
class Graphic;
}

namespace game {

// A graphic shown only while the player holds a gun.
class GraphicVisibleWhenHoldingGun : public EquippedWeaponListener {
public:
    explicit GraphicVisibleWhenHoldingGun(engine::Graphic* targetGraphic);

protected:
    void Refresh() override;

private:
    engine::Graphic* _targetGraphic;
};

}  // namespace game
