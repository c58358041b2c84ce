/*
 * Checks an object pool and the container that finds pools by product type or by id. A small
 * pooled component writes each lifecycle call to a journal shared through the fixture, so the
 * tests can compare the exact order of calls. Pools are created as children of the object that
 * carries the container, which is where its searches look. The pool tests cover growth, order of
 * reuse and ignored returns; the container tests cover lookups that are remembered and lookups
 * that fail.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"
#include "Plugins/App/Factories/FactoryContainer.h"
#include "Plugins/App/Factories/Pool.h"
#include "Plugins/Validation/ComponentValidationErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pool_test {

using game::factories::FactoryContainer;
using game::factories::FactoryId;
using game::factories::Pool;
using ::testing::ElementsAre;

using Journal = std::vector<std::string>;

class Spark : public engine::Component, public game::factories::IPoolObject<Spark> {
public:
    explicit Spark(Journal& journal) : _journal(journal) {}

    // Runs before the first Deconstruct, so _pool is already set when a Spark returns itself from
    // there.
    void Initialize(Pool<Spark>& pool) override {
        _pool = &pool;
        _journal.push_back(Name() + ".Initialize");
    }
    void Construct(const glm::vec3&, const glm::quat&) override { _journal.push_back(Name() + ".Construct"); }
    void Deconstruct() override {
        _journal.push_back(Name() + ".Deconstruct");
        // As an effect whose deactivation reports it finished would.
        if (ReturnsAgainWhenDeconstructed) _pool->Return(this);
    }

    // Off while the pool prepares its objects; a test turns it on for a Spark that has already
    // been handed out.
    bool ReturnsAgainWhenDeconstructed = false;

private:
    Journal& _journal;
    Pool<Spark>* _pool = nullptr;
};

struct PoolTest : ::testing::Test {
    PoolTest() {
        engine::World::SetRethrowExceptions(true);
        // The counter is shared by all pools in a test, so a name gives the order of creation:
        // after a pool of 2, the first object of the next pool is Spark3.
        world.Templates().Register("Spark", [this](engine::World& w) -> engine::GameObject& {
            engine::GameObject& object = w.CreateGameObject("Spark" + std::to_string(++made));
            object.AddComponent<Spark>(journal);
            return object;
        });
    }
    ~PoolTest() override { engine::World::SetRethrowExceptions(false); }

    // The object stays inactive until capacity, template and id are set, because activation is
    // what fills the pool. Activating first would fill it with settings that are not there yet. It
    // is parented to Effects so that the container can find it among its children.
    Pool<Spark>& AddPool(const std::string& name, int capacity, const FactoryId* id = nullptr) {
        engine::GameObject& object = world.CreateGameObject(name, &effects.GetTransform());
        object.SetActive(false);
        auto& pool = object.AddComponent<Pool<Spark>>();
        pool.SetInitialCapacity(capacity);
        pool.SetTemplate("Spark");
        pool.SetID(id);
        object.SetActive(true);
        return pool;
    }

    Spark* Create(Pool<Spark>& pool) {
        return pool.Create(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }

    engine::World world;
    Journal journal;
    int made = 0;
    // These initialisers run in declaration order and before the constructor body: world must come
    // first, then the object made in it, then the container on that object.
    engine::GameObject& effects = world.CreateGameObject("Effects");
    FactoryContainer& container = effects.AddComponent<FactoryContainer>();
};

TEST_F(PoolTest, DoublesWhenDryAndPreparesEachNewObject) {
    Pool<Spark>& pool = AddPool("Sparks", 2);
    // Each new object is initialised and at once deconstructed, which puts it in its idle state
    // before anyone can take it.
    EXPECT_THAT(journal, ElementsAre("Spark1.Initialize", "Spark1.Deconstruct", "Spark2.Initialize",
                                     "Spark2.Deconstruct"));
    journal.clear();
    Create(pool);
    Create(pool);
    EXPECT_EQ(pool.Capacity(), 2u);
    // Both objects are out, so the capacity goes from 2 to 4. Spark3 and Spark4 are both prepared
    // before Spark3 is constructed and handed out, which leaves Spark4 as the one idle object.
    Spark* third = Create(pool);
    EXPECT_EQ(pool.Capacity(), 4u);
    EXPECT_EQ(third->Name(), "Spark3");
    EXPECT_THAT(journal,
                ElementsAre("Spark1.Construct", "Spark2.Construct", "Spark3.Initialize", "Spark3.Deconstruct",
                            "Spark4.Initialize", "Spark4.Deconstruct", "Spark3.Construct"));
    EXPECT_EQ(pool.IdleCount(), 1u);
}

TEST_F(PoolTest, EmptyPoolStillGrows) {
    Pool<Spark>& pool = AddPool("Sparks", 0);
    EXPECT_EQ(pool.Capacity(), 0u);
    // Doubling alone would leave 0 at 0, so the first growth has to add one object; after that the
    // capacity goes 1, 2, 4.
    Create(pool);
    EXPECT_EQ(pool.Capacity(), 1u);
    Create(pool);
    EXPECT_EQ(pool.Capacity(), 2u);
    Create(pool);
    EXPECT_EQ(pool.Capacity(), 4u);
}

TEST_F(PoolTest, HandsOutInOrderOfReturn) {
    Pool<Spark>& pool = AddPool("Sparks", 3);
    Spark* a = Create(pool);
    Spark* b = Create(pool);
    Spark* c = Create(pool);
    pool.Return(b);
    pool.Return(a);
    pool.Return(c);
    // The idle objects form a queue, here b, a, c. Taking b and a leaves c, and returning b puts
    // it behind c, so c comes out next and then b. A stack would have given c first.
    EXPECT_EQ(Create(pool), b);
    EXPECT_EQ(Create(pool), a);
    pool.Return(b);
    EXPECT_EQ(Create(pool), c);
    EXPECT_EQ(Create(pool), b);
    EXPECT_EQ(pool.Capacity(), 3u);
}

TEST_F(PoolTest, DoubleForeignAndReentrantReturnsAreIgnored) {
    Pool<Spark>& pool = AddPool("Sparks", 2);
    Pool<Spark>& other = AddPool("OtherSparks", 1);
    Spark* a = Create(pool);
    Spark* foreign = Create(other);
    journal.clear();

    pool.Return(a);
    pool.Return(a);
    pool.Return(foreign);
    EXPECT_THAT(journal, ElementsAre("Spark1.Deconstruct"));
    // Spark2 was never taken and Spark1 came back once, which makes two. Counting the second
    // return or the foreign Spark would give more.
    EXPECT_EQ(pool.IdleCount(), 2u);

    Spark* b = Create(pool);
    b->ReturnsAgainWhenDeconstructed = true;
    // Return calls Deconstruct, which calls Return again for the same object before the outer call
    // has finished. The object must still be queued only once, or the idle count would be 3.
    pool.Return(b);
    EXPECT_EQ(pool.IdleCount(), 2u);
    Create(pool);
    Create(pool);
    EXPECT_EQ(pool.Capacity(), 2u);
}

TEST_F(PoolTest, FindsFactoryByTypeOnceAndKeepsIt) {
    Pool<Spark>& pool = AddPool("Sparks", 1);
    EXPECT_EQ(&container.Find<Spark>(), &pool);
    // Hidden from a fresh search now, so only the kept answer can find it.
    pool.GetGameObject().SetActive(false);
    EXPECT_EQ(&container.Find<Spark>(), &pool);
}

TEST_F(PoolTest, FindsFactoryByIdentityOfItsId) {
    // The last two ids share the name Dust but are separate objects. Lookup goes by address, so
    // the pool registered under one is not found through the other.
    const FactoryId blood("Blood"), dust("Dust"), otherDust("Dust");
    Pool<Spark>& bloodPool = AddPool("BloodPool", 1, &blood);
    Pool<Spark>& dustPool = AddPool("DustPool", 1, &dust);
    EXPECT_EQ(&container.Find<Spark>(&dust), &dustPool);
    EXPECT_EQ(&container.Find<Spark>(&blood), &bloodPool);
    dustPool.GetGameObject().SetActive(false);
    EXPECT_EQ(&container.Find<Spark>(&dust), &dustPool);
    try {
        container.Find<Spark>(&otherDust);
        // FAIL leaves the test at once, which is fine here because the fixture's destructor resets
        // the rethrow setting.
        FAIL() << "no error";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(
            e.what(),
            "Component of type Factory<Spark> with id Dust was not found in Effects nor in its children.");
    }
    // Nothing was kept for the failed id: a matching factory added later is found.
    Pool<Spark>& late = AddPool("LatePool", 1, &otherDust);
    EXPECT_EQ(&container.Find<Spark>(&otherDust), &late);
}

TEST_F(PoolTest, MissingFactoryTypeNamesTheContainer) {
    try {
        // Without an id a failed search is caught as a ChildrenComponentValidationError, while the
        // failed search with an id above is caught as an InvalidOperationException.
        container.Find<Spark>();
        FAIL() << "no error";
    } catch (const game::ChildrenComponentValidationError& e) {
        EXPECT_STREQ(e.what(),
                     "Component of type Factory<Spark> was not found in Effects nor in its children.");
    }
}

}  // namespace pool_test
