/*
 * Checks when a particle system reports that it has stopped, and how a pooled effect uses that to
 * go back to its pool. The fixture owns the world and counts the stop notices of each system made
 * through its helper, while time moves only when a test asks for frames. The parameterised test
 * plays one system under several stop conditions; the others cover deactivation and the full round
 * trip through a pool.
 */
#include "Engine/Core/World.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Plugins/App/Factories/ParticleEffectPool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using game::factories::ParticleEffectPool;
using game::factories::ParticleEffectPoolObject;

// One frame is 0.125 s of game time, exact in binary so frame counts are too.
struct ParticleTest : ::testing::Test {
    ParticleTest() { engine::World::SetRethrowExceptions(true); }
    ~ParticleTest() override { engine::World::SetRethrowExceptions(false); }

    // Only configures and subscribes; the system does not play until a test calls Play or takes
    // the effect from a pool. The handler captures the fixture, so several systems would add to
    // the same count.
    engine::ParticleSystem& AddSystem(engine::GameObject& object, float duration, float lifetime) {
        auto& system = object.AddComponent<engine::ParticleSystem>();
        system.Duration = duration;
        system.StartLifetime = lifetime;
        system.Stopped.Subscribe([this](engine::ParticleSystem&) { ++stopped; });
        return system;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(0.125f);
    }

    engine::World world;
    int stopped = 0;
};

struct PlayCase {
    const char* name;
    bool looping;
    int stopAfterFrames;  // -1: never
    bool clearAfterStop;
    int framesUntilStopped;  // -1: still playing after 40 frames
};
void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.name;
}

class ParticleSystemPlay : public ParticleTest, public ::testing::WithParamInterface<PlayCase> {};

// Duration 1 s, lifetime 0.5 s.
TEST_P(ParticleSystemPlay, StopsOnceEmissionAndParticlesAreOver) {
    const PlayCase& c = GetParam();
    engine::ParticleSystem& system = AddSystem(world.CreateGameObject("Sparks"), 1.0f, 0.5f);
    system.Looping = c.looping;
    system.Play();
    int frames = 0;
    // The limit of 40 frames, 5 s of game time, ends the looping case that never stops. A stop
    // request is made before the frame is run, so a stopAfterFrames of 3 means three full frames
    // have passed; -1 never matches because frames starts at 0.
    while (frames < 40 && stopped == 0) {
        if (frames == c.stopAfterFrames) {
            system.Stop();
            if (c.clearAfterStop) system.Clear();
        }
        Frames(1);
        ++frames;
    }
    if (c.framesUntilStopped < 0) {
        EXPECT_EQ(stopped, 0);
        EXPECT_TRUE(system.IsPlaying());
    } else {
        EXPECT_EQ(frames, c.framesUntilStopped);
        EXPECT_EQ(stopped, 1);
        EXPECT_FALSE(system.IsPlaying());
        // Further frames show that the notice comes once per play and is not repeated while the
        // system is idle.
        Frames(5);
        EXPECT_EQ(stopped, 1);
    }
}

// Emission lasts 8 frames and a particle 4, so a full run takes 8 + 4 = 12. Stopping after 3
// leaves the last particles 4 more frames, giving 7, and stopping the loop after 20 gives 24. With
// Clear no particles remain, so the very next frame, the fourth, reports the end.
INSTANTIATE_TEST_SUITE_P(Cases, ParticleSystemPlay,
                         ::testing::Values(PlayCase{"RunsItsCourse", false, -1, false, 12},
                                           PlayCase{"StopLetsParticlesLiveOut", false, 3, false, 7},
                                           PlayCase{"StopAndClearEndsAtOnce", false, 3, true, 4},
                                           PlayCase{"LoopingPlaysOn", true, -1, false, -1},
                                           PlayCase{"LoopingStopsWhenTold", true, 20, false, 24}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleTest, DeactivationStopsWithoutNotice) {
    engine::GameObject& object = world.CreateGameObject("Dust");
    engine::ParticleSystem& system = AddSystem(object, 1.0f, 0.5f);
    system.Play();
    Frames(2);
    object.SetActive(false);
    EXPECT_FALSE(system.IsPlaying());
    // Twenty frames are 2.5 s, longer than the 1.5 s a full run takes, so a merely delayed notice
    // would show up here. The same wait after reactivation shows that the system does not resume
    // and finish then.
    Frames(20);
    object.SetActive(true);
    Frames(20);
    EXPECT_EQ(stopped, 0);
}

TEST_F(ParticleTest, PooledEffectPlaysWhereAskedAndComesBackWhenDone) {
    world.Templates().Register("HitSparks", [this](engine::World& w) -> engine::GameObject& {
        engine::GameObject& object = w.CreateGameObject("HitSparks");
        AddSystem(object, 0.2f, 0.2f);
        object.AddComponent<ParticleEffectPoolObject>();
        return object;
    });
    engine::GameObject& poolObject = world.CreateGameObject("Pool");
    // The pool is configured while inactive, so its capacity and template are set when activation
    // fills it with one idle effect.
    poolObject.SetActive(false);
    auto& pool = poolObject.AddComponent<ParticleEffectPool>();
    pool.SetInitialCapacity(1);
    pool.SetTemplate("HitSparks");
    poolObject.SetActive(true);
    EXPECT_EQ(pool.IdleCount(), 1u);

    const glm::vec3 where(3.0f, 1.0f, -2.0f);
    ParticleEffectPoolObject* effect = pool.Create(where, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
    EXPECT_TRUE(effect->GetComponent<engine::ParticleSystem>()->IsPlaying());
    EXPECT_LT(glm::length(effect->GetTransform().Position() - where), 1e-5f);
    EXPECT_EQ(pool.IdleCount(), 0u);

    // Four frames are 0.5 s, past the 0.2 s of emission plus 0.2 s of lifetime. The test never
    // calls Return; the effect goes back because its system has ended.
    Frames(4);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(pool.IdleCount(), 1u);
    EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
    // Getting the same pointer with the capacity still at 1 shows that the effect was reused and
    // the pool did not grow.
    EXPECT_EQ(pool.Create(where, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), effect);
    EXPECT_EQ(pool.Capacity(), 1u);
}

}  // namespace
