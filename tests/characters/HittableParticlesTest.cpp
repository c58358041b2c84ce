/*
 * Checks two components that start a particle effect when the character above them is destroyed or
 * runs low on health. A helper hangs the effect and the component under test on a child of a fresh
 * character; the tests then hit that character and look at the state of the particle system.
 * Disabling the component must both stop the effect and end its listening.
 */
#include "CharacterFixture.h"

#include "Engine/Effects/ParticleSystem.h"
#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/App/Characters/Visuals/Hittable_OnDestroyed_EmitParticles.h"
#include "Plugins/App/Characters/Visuals/Hittable_OnHealthBelowThreshold_EmitParticles.h"

#include <gtest/gtest.h>

namespace {

using characters_test::CharacterTest;
using game::DamageType;
using game::DangerArgs;

// A person with 100 health and a particle effect under it carrying the glue.
template <class Glue>
struct WithParticles {
    // The pointers own nothing and are valid as long as the objects in the fixture's world.
    game::Character* character = nullptr;
    engine::ParticleSystem* particles = nullptr;
    Glue* glue = nullptr;
};

class HittableParticlesTest : public CharacterTest {
protected:
    template <class Glue>
    WithParticles<Glue> Make() {
        WithParticles<Glue> built;
        built.character = &MakeCharacter("Person");
        engine::GameObject& effect = world.CreateGameObject("Smoke", &built.character->GetTransform());
        built.particles = &effect.AddComponent<engine::ParticleSystem>();
        // Looping keeps the effect from ending by itself, so a stop seen later comes from the
        // component.
        built.particles->Looping = true;
        // Added last, once the character above and the particle system beside it exist.
        built.glue = &effect.AddComponent<Glue>();
        return built;
    }
    void Hit(game::Character& character, float damage) {
        character.Hit(DangerArgs(damage, DamageType::Gun, {0, 0, 1}));
    }
};

TEST_F(HittableParticlesTest, DestructionPlaysTheEffectAndDisablingStopsAndClearsIt) {
    auto smoke = Make<game::Hittable_OnDestroyed_EmitParticles>();
    Hit(*smoke.character, 60.0f);
    EXPECT_FALSE(smoke.particles->IsPlaying());
    // The first hit left 40 health, so this one destroys the character.
    Hit(*smoke.character, 60.0f);
    EXPECT_TRUE(smoke.particles->IsPlaying());
    world.RunFrame(0.1f);
    smoke.glue->SetEnabled(false);
    EXPECT_FALSE(smoke.particles->IsEmitting());
    // Cleared: with no particles left it has stopped by the next frame, not after their lifetime.
    smoke.particles->StartLifetime = 5.0f;
    world.RunFrame(0.1f);
    EXPECT_FALSE(smoke.particles->IsPlaying());
}

TEST_F(HittableParticlesTest, LowHealthStartsTheEffectStrictlyBelowTheThresholdOnce) {
    auto smoke = Make<game::Hittable_OnHealthBelowThreshold_EmitParticles>();
    EXPECT_FLOAT_EQ(smoke.glue->Treshold(), 0.2f);
    // 100 - 80 leaves 20, a ratio of 0.2 that equals the threshold and is not below it.
    Hit(*smoke.character, 80.0f);  // exactly a fifth left
    EXPECT_FALSE(smoke.particles->IsPlaying());
    // 19.5 / 100 = 0.195, now below 0.2.
    Hit(*smoke.character, 0.5f);
    EXPECT_TRUE(smoke.particles->IsPlaying());
    world.RunFrame(0.25f);
    const float playedFor = smoke.particles->Time();
    EXPECT_GT(playedFor, 0.0f);
    Hit(*smoke.character, 1.0f);
    EXPECT_FLOAT_EQ(smoke.particles->Time(), playedFor) << "a second hit does not restart it";

    // Despawning disables it: stopped and cleared, and hits no longer reach it.
    smoke.glue->GetGameObject().SetActive(false);
    EXPECT_FALSE(smoke.particles->IsPlaying());
    smoke.glue->GetGameObject().SetActive(true);
    smoke.glue->SetEnabled(false);
    // Health is still above zero and below the threshold, so this hit would start the effect if
    // the component were listening.
    Hit(*smoke.character, 1.0f);
    EXPECT_FALSE(smoke.particles->IsPlaying()) << "no longer listening";
}

}  // namespace
