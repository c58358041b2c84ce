/*
 * Checks how components are found by type on an object, up through its parents, down through its
 * children and across the whole world. The fixture builds a small tree with one inactive leaf, and
 * the tests compare each search with direct GetComponent results or object names. The remaining
 * tests cover short type names and handles that turn empty once their target is destroyed.
 */
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Core/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace game::lookup {

// Not derived from any engine type, so finding a component by it means looking at its other base
// classes.
struct IHittable {
    virtual ~IHittable() = default;
};
struct Marker : engine::Behaviour {};
// The interface is a second base, so its address may differ from the Target's. The expectations
// therefore convert with static_cast before comparing.
struct Target : engine::Behaviour, IHittable {};

template <class T>
struct Factory {};

}  // namespace game::lookup

namespace {

using game::lookup::IHittable;
using game::lookup::Marker;
using game::lookup::Target;

// root(Target) - a(Marker) - a1(Marker, inactive)
//              - b(Marker, Target)
class Lookups : public testing::Test {
protected:
    // Must stay the first member: the object references below are initialised from it in order of
    // declaration.
    engine::World world;
    engine::GameObject& root = world.CreateGameObject("root");
    engine::GameObject& a = world.CreateGameObject("a", &root.GetTransform());
    engine::GameObject& a1 = world.CreateGameObject("a1", &a.GetTransform());
    engine::GameObject& b = world.CreateGameObject("b", &root.GetTransform());

    void SetUp() override {
        root.AddComponent<Target>();
        a.AddComponent<Marker>();
        a1.AddComponent<Marker>();
        a1.SetActive(false);
        b.AddComponent<Marker>();
        b.AddComponent<Target>();
    }
    // Turns results into the names of the objects that hold them, so a failure prints readable
    // text instead of addresses.
    static std::vector<std::string> Names(const std::vector<Marker*>& found) {
        std::vector<std::string> names;
        for (auto* m : found) names.push_back(m->Name());
        return names;
    }
};

TEST_F(Lookups, ParentSearchFindsSelfFirstThenNearest) {
    EXPECT_EQ(b.GetComponentInParent<Target>(), b.GetComponent<Target>());
    // a has no Target, so the search climbs to root.
    EXPECT_EQ(a.GetComponentInParent<Target>(), root.GetComponent<Target>());
    EXPECT_EQ(a.GetComponentInParent<IHittable>(), static_cast<IHittable*>(root.GetComponent<Target>()));
    EXPECT_EQ(a1.GetComponentInParent<Marker>(), a.GetComponent<Marker>());  // the inactive self is skipped
    EXPECT_EQ(a1.GetComponentInParent<Marker>(true), a1.GetComponent<Marker>());
}

TEST_F(Lookups, ChildrenSearchIsPreOrderAndSkipsInactive) {
    std::vector<Marker*> found;
    root.GetComponentsInChildren(found);
    EXPECT_THAT(Names(found), ElementsAre("a", "b"));
    // The vector still holds "a" and "b" from the search before. Three names afterwards show that
    // a search replaces the contents instead of appending.
    root.GetComponentsInChildren(found, true);
    EXPECT_THAT(Names(found), ElementsAre("a", "a1", "b"));
    EXPECT_EQ(root.GetComponentInChildren<Marker>()->Name(), "a");
    EXPECT_EQ(root.GetComponentInChildren<Target>(), root.GetComponent<Target>());
    // Only Markers lie in this subtree. The Target above it on root does not count.
    EXPECT_EQ(a.GetComponentInChildren<IHittable>(), nullptr);
    // The own object is searched whatever its state.
    EXPECT_NE(a1.GetComponent<Marker>(), nullptr);
}

TEST_F(Lookups, AnywhereSearchIsCreationOrder) {
    auto& late = world.CreateGameObject("late");
    late.AddComponent<Marker>();
    std::vector<Marker*> found;
    world.FindObjectsOfType(found);
    EXPECT_THAT(Names(found), ElementsAre("a", "b", "late"));
    world.FindObjectsOfType(found, true);
    EXPECT_THAT(Names(found), ElementsAre("a", "a1", "b", "late"));
    EXPECT_EQ(world.FindObjectOfType<IHittable>(), static_cast<IHittable*>(root.GetComponent<Target>()));
    // Switching off root makes b inactive through the hierarchy, so both Targets disappear from
    // the default search.
    root.SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Target>(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Target>(true), root.GetComponent<Target>());
}

TEST(TypeNames, AreShortWithoutNamespaces) {
    EXPECT_EQ(engine::TypeName<Marker>(), "Marker");
    EXPECT_EQ(engine::TypeName<IHittable>(), "IHittable");
    EXPECT_EQ(engine::TypeName<engine::Transform>(), "Transform");
    EXPECT_EQ(engine::TypeName<game::lookup::Factory<game::lookup::Marker>>(), "Factory<Marker>");
    // Qualifiers are removed inside template arguments too, not just in front of the outer name.
    EXPECT_EQ(engine::StripNamespaces("a::b::Pool<c::D, e::F>"), "Pool<D, F>");
    EXPECT_EQ(engine::StripNamespaces("game::(anonymous namespace)::Needy"), "Needy");
}

TEST(Handles, ReportDestructionAtTheEndOfTheFrame) {
    engine::World world;
    auto& object = world.CreateGameObject("A");
    IHittable& target = object.AddComponent<Target>();
    // The handle follows the component through a pointer to its interface, which is not an engine
    // type itself.
    engine::Handle<IHittable> byInterface(&target);
    engine::Handle<engine::GameObject> byObject(&object);
    engine::Handle<Target> empty;
    EXPECT_FALSE(empty);
    world.Destroy(object);
    // Destroy only marks the object; the pointer stays valid until the frame ends.
    EXPECT_EQ(byInterface.Get(), &target);
    EXPECT_TRUE(object.IsDestroying());
    world.RunFrame(0.01f);
    EXPECT_EQ(byInterface.Get(), nullptr);
    EXPECT_FALSE(byObject);
}

}  // namespace
