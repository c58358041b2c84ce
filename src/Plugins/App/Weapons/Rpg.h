#pragma once

#include "Plugins/App/Factories/Factory.h"
#include "Plugins/App/Weapons/Gun.h"

#include <vector>

namespace game {

class Bullet;

// A rocket launcher: the round leaves the clip at once, the rocket a moment later. Putting the
// launcher away drops the launches still pending, and their rounds with them.
class Rpg final : public Gun {
public:
    // rockets hands out the rocket copies (a pool of the rocket template).
    Rpg(const Settings& settings, factories::Factory<Bullet>* rockets, float launchDelay = 0.25f);

    std::size_t PendingLaunches() const { return _launches.size(); }

protected:
    void TryHitTarget(const glm::quat& extraRotation) override;
    void Update() override;
    void OnDisable() override;

private:
    struct Launch {
        double time;
        glm::quat extraRotation;
    };

    void LaunchRocket(const glm::quat& extraRotation);

    factories::Factory<Bullet>* _rockets;
    float _launchDelay;
    std::vector<Launch> _launches;  // oldest first
};

}  // namespace game
