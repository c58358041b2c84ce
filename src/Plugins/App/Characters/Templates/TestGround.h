#pragma once

namespace engine {
class World;
}

namespace game {

// A flat 60 m square of ground, its top at height 0, with a few static boxes to walk into and
// one loose crate to push: enough to watch a person move.
class TestGround {
public:
    static constexpr float kSize = 60.0f;

    static void Build(engine::World& world);
};

}  // namespace game
