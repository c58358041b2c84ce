/*
 * Drives a character pool inside a test world and checks what it hands out, in which order and in
 * what condition. The fixture registers a template, MakePool attaches a pool that builds its
 * objects from it in one frame, Get takes a person out and Despawn on that person's spawnable puts
 * him back. Probe components on the pooled people write into one shared log, which is how the
 * tests see the order of reset, switching and despawn. MakePool has to run before Get or
 * SpawnableOf, because the pool pointer is null until then.
 */
#include "AiFixture.h"

#include "Plugins/App/Spawning/Pools/CharacterPool.h"
#include "Plugins/App/Spawning/Pools/PoolObjectSets.h"
#include "Plugins/App/Spawning/Spawnables/SpawnableCharacter.h"
#include "Plugins/App/Spawning/Spawnables/SpawnedHandle.h"

#include <string>
#include <vector>

namespace ai_test {
namespace {

using game::spawning::CharacterPool;
using game::spawning::SpawnableCharacter;

// What a pooled probe saw, in order: "init" (with the owner's active flag), "pre", "despawned".
struct PoolProbeLog {
    std::vector<std::string> events;
};

// Reads the owner's flag rather than its own object's, so a probe on a child still tells whether
// the person as a whole was switched on when the reset reached it.
class PoolProbeReset final : public engine::Component, public game::IInitializable {
public:
    PoolProbeReset(PoolProbeLog* log, engine::GameObject* owner) : _log(log), _owner(owner) {}
    void Initialize() override {
        _log->events.push_back(std::string("init ") + GetGameObject().Name() +
                               (_owner->ActiveSelf() ? " active" : " off"));
    }

private:
    PoolProbeLog* _log;
    engine::GameObject* _owner;
};

class PoolProbePreDespawn final : public engine::Component, public game::spawning::IPreDespawnHandler {
public:
    PoolProbePreDespawn(PoolProbeLog* log, engine::GameObject* owner) : _log(log), _owner(owner) {}
    void OnPreDespawn() override { _log->events.push_back(_owner->ActiveSelf() ? "pre active" : "pre off"); }

private:
    PoolProbeLog* _log;
    engine::GameObject* _owner;
};

// A pool of bare people, each with a reset probe on itself and one on a switched-off child (as
// the behaviours the chooser left off), a pre-despawn probe and its own danger memory.
struct SpawnPoolTest : AiTest {
    SpawnPoolTest() {
        // The lambda runs later, whenever the pool needs another object, and hands out addresses
        // of fixture members, so the fixture has to outlive the pooled people.
        world.Templates().Register("Pooled Person", [this](engine::World& w) -> engine::GameObject& {
            engine::GameObject& person = w.CreateGameObject("Pooled Person");
            person.AddComponent<game::Character>();
            person.AddComponent<game::DangerMemory>(game::DangerMemory::Settings{
                .eventBus = &bus, .conditions = {}, .priorities = {{game::Team::None, 1}}});
            person.AddComponent<SpawnableCharacter>();
            person.AddComponent<PoolProbeReset>(&log, &person);
            person.AddComponent<PoolProbePreDespawn>(&log, &person);
            engine::GameObject& idle = w.CreateGameObject("Idle Behaviour", &person.GetTransform());
            idle.AddComponent<PoolProbeReset>(&log, &person);
            // Switched off on its own account, so its log entry proves that the reset also reaches
            // inactive children.
            idle.SetActive(false);
            return person;
        });
    }

    // Creates the pool and runs one frame of zero length, enough for it to make its objects
    // without time passing. Whatever the creation logged is then dropped, so a test sees only the
    // entries of its own spawns.
    CharacterPool& MakePool(int capacity) {
        engine::GameObject& object = world.CreateGameObject("People Pool");
        pool = &object.AddComponent<CharacterPool>(
            CharacterPool::Settings{.templates = {"Pooled Person"}, .initialCapacity = capacity});
        object.AddComponent<game::spawning::CharacterPoolObjectSet>();
        world.RunFrame(0.0f);  // the objects are made before the first frame
        log.events.clear();
        return *pool;
    }

    // The quaternion takes w first, so (1, 0, 0, 0) is no rotation.
    game::Character& Get(glm::vec3 at = {}) { return pool->Get(at, glm::quat(1, 0, 0, 0)); }

    // The owner must come from this pool, as the result is dereferenced even after a failed
    // expectation. The downcast holds because the template puts a SpawnableCharacter on every
    // person.
    SpawnableCharacter& SpawnableOf(game::Character& owner) {
        game::spawning::Spawnable<game::Character>* spawnable = nullptr;
        EXPECT_TRUE(pool->TryGetSpawnable(owner, spawnable));
        return static_cast<SpawnableCharacter&>(*spawnable);
    }

    PoolProbeLog log;
    CharacterPool* pool = nullptr;
};

TEST_F(SpawnPoolTest, GrowsOneObjectAFrameWhileLessThanAQuarterIsAvailable) {
    MakePool(20);
    EXPECT_EQ(pool->CurrentCapacity(), 20u);
    EXPECT_EQ(pool->AvailableCount(), 20u);
    // No frame runs between these calls, so the pool cannot grow while it is being drained: 20
    // made less 16 out leaves 4.
    for (int i = 0; i < 16; ++i) Get();
    EXPECT_EQ(pool->AvailableCount(), 4u);
    // 4/20, 5/21 and 6/22: the first two are below a quarter.
    const std::size_t capacities[] = {21, 22, 22, 22};
    for (std::size_t expected : capacities) {
        world.RunFrame(0.0f);
        EXPECT_EQ(pool->CurrentCapacity(), expected);
    }
    // Two objects were added to the 4 left over, and the 16 handed out still count among all 22
    // owners.
    EXPECT_EQ(pool->AvailableCount(), 6u);
    EXPECT_EQ(pool->AllOwners().size(), 22u);
    // Compares addresses, not contents: the set exposes the pool's own list, so objects added by
    // growth appear in it without any copying.
    EXPECT_EQ(&pool->GetGameObject().GetComponent<game::spawning::CharacterPoolObjectSet>()->Objects(),
              &pool->AllOwners());
}

TEST_F(SpawnPoolTest, AnEmptyQueueMakesOneObjectAndHandsItOutSpawned) {
    MakePool(0);
    // With nothing queued and no frame in between, the object has to be made within this very
    // call.
    game::Character& person = Get({3.0f, 0.0f, 4.0f});
    EXPECT_EQ(pool->CurrentCapacity(), 1u);
    EXPECT_EQ(pool->AvailableCount(), 0u);
    EXPECT_TRUE(person.GetGameObject().ActiveSelf());
    EXPECT_EQ(person.GetTransform().Position(), glm::vec3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(SpawnableOf(person).InitialPosition(), glm::vec3(3.0f, 0.0f, 4.0f));
}

// All three are out before any returns, and they return as b, c, a. Getting them back in that
// order shows that the time of return decides, not the order of creation.
TEST_F(SpawnPoolTest, HandsOutTheLongestWaitingFirst) {
    MakePool(3);
    game::Character* a = &Get();
    game::Character* b = &Get();
    game::Character* c = &Get();
    SpawnableOf(*b).Despawn();
    SpawnableOf(*c).Despawn();
    SpawnableOf(*a).Despawn();
    EXPECT_EQ(&Get(), b);
    EXPECT_EQ(&Get(), c);
    EXPECT_EQ(&Get(), a);
}

TEST_F(SpawnPoolTest, SpawnResetsEveryPartBeforeSwitchingOnAndDespawnTellsHandlersFirst) {
    MakePool(1);
    game::Character& person = Get();
    // The switched-off child is reset too, so a behaviour chosen later starts clean.
    EXPECT_EQ(log.events, (std::vector<std::string>{"init Pooled Person off", "init Idle Behaviour off"}));
    log.events.clear();
    // Subscribed after the pool's own listener, so the count logged here shows whether the pool
    // has already taken the object back.
    SpawnableOf(person).Despawned().Subscribe([&](auto& spawnable) {
        log.events.push_back(spawnable.IsSpawned() ? "despawned active" : "despawned off");
        log.events.push_back("available " + std::to_string(pool->AvailableCount()));
    });
    SpawnableOf(person).Despawn();
    // The pool's own listener came first, so the object is available by the time others hear.
    EXPECT_EQ(log.events, (std::vector<std::string>{"pre active", "despawned off", "available 1"}));
}

// Were the second Despawn to queue the object again, the queue would hold a, a, b and the next two
// calls would both return a. Instead the count stays at 1, and b's return makes it a, b.
TEST_F(SpawnPoolTest, DespawningTwiceQueuesOnceAndNeverHandsOneObjectToTwo) {
    MakePool(2);
    game::Character& a = Get();
    game::Character& b = Get();
    SpawnableCharacter& spawnable = SpawnableOf(a);
    const std::uint32_t generation = spawnable.Generation();
    spawnable.Despawn();
    log.events.clear();
    spawnable.Despawn();
    EXPECT_TRUE(log.events.empty());  // no handler, no event for an object already back
    EXPECT_EQ(pool->AvailableCount(), 1u);
    SpawnableOf(b).Despawn();
    game::Character& first = Get();
    game::Character& second = Get();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(&first, &a);
    // Two Despawn calls and one new spawn raise the generation by just one, so the ignored call
    // leaves no trace there either.
    EXPECT_EQ(spawnable.Generation(), generation + 1);
}

// Covers two memories: one on an Npc outside the pool whose aggressor is recycled, and one on a
// pooled victim who is recycled himself.
TEST_F(SpawnPoolTest, ARecycledPersonIsNobodysAggressorAndRemembersNoOne) {
    MakePool(2);
    MakeNpc({.eventBus = &bus, .conditions = {}, .priorities = {{game::Team::None, 1}}});
    game::Character& aggressor = Get({5.0f, 0.0f, 0.0f});
    game::Character& victim = Get({9.0f, 0.0f, 0.0f});
    memoryOf->TrySetSource(&aggressor);
    victim.GetComponent<game::DangerMemory>()->TrySetSource(&aggressor);
    game::ITarget* source = nullptr;
    // Makes sure the memory really held the aggressor, since otherwise the later check that it is
    // forgotten would prove nothing.
    ASSERT_TRUE(memoryOf->TryGetLastDangerSource(source));
    ASSERT_EQ(source, &aggressor);
    const game::spawning::SpawnedHandle<game::Character> handle(&aggressor);
    EXPECT_EQ(handle.Get(), &aggressor);

    // Both back in the pool and out again as somebody else, in the order they went.
    SpawnableOf(aggressor).Despawn();
    SpawnableOf(victim).Despawn();
    EXPECT_EQ(&Get(), &aggressor);
    EXPECT_EQ(&Get(), &victim);
    // He is active again at the same address, so neither an activity check nor a pointer
    // comparison could tell the memory and the handle that this is a different spawn.
    EXPECT_TRUE(aggressor.IsActive());
    EXPECT_FALSE(memoryOf->TryGetLastDangerSource(source));
    EXPECT_EQ(source, nullptr);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_FALSE(victim.GetComponent<game::DangerMemory>()->TryGetLastDangerSource(source));

    // The new one can still be remembered afresh.
    memoryOf->TrySetSource(&aggressor);
    EXPECT_TRUE(memoryOf->TryGetLastDangerSource(source));
}

// Adding the pool does not throw; the error comes with the first frame, when objects are made. The
// capacity of 1 ensures that one is needed then.
TEST_F(SpawnPoolTest, ATemplateWithoutSpawnableFailsAsAMissingDependency) {
    world.Templates().Register("Bare", [](engine::World& w) -> engine::GameObject& {
        engine::GameObject& person = w.CreateGameObject("Bare");
        person.AddComponent<game::Character>();
        return person;
    });
    engine::GameObject& object = world.CreateGameObject("Pool");
    object.AddComponent<CharacterPool>(CharacterPool::Settings{.templates = {"Bare"}, .initialCapacity = 1});
    EXPECT_THROW(world.RunFrame(0.0f), std::exception);
}

}  // namespace
}  // namespace ai_test
