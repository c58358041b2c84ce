/*
 * Tests a handler list that may be changed, or raised again, from inside one of its own handlers.
 * The handlers append labels to a local vector, and the order of those labels shows which entries
 * a raise visited. A raise works on the entries present when it began: additions wait for a later
 * raise, and a removed entry is still called by the raise in progress.
 */
#include "Plugins/FSA/CallbackList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using List = game::CallbackList<int>;

TEST(CallbackList, CallsInSubscriptionOrderWithDuplicates) {
    List list;
    std::vector<std::string> calls;
    const auto log = [&](int v) { calls.push_back("log" + std::to_string(v)); };
    list.Subscribe(log);
    list.Subscribe([&](int v) { calls.push_back("other" + std::to_string(v)); });
    const auto again = list.Subscribe(log);
    list.Raise(1);
    // The handle stands for one subscription, not for the function, so only the second copy of log
    // goes. Using it again returns false and changes nothing.
    EXPECT_TRUE(list.Unsubscribe(again));
    EXPECT_FALSE(list.Unsubscribe(again));
    list.Raise(2);
    EXPECT_THAT(calls, ElementsAre("log1", "other1", "log1", "log2", "other2"));
    EXPECT_EQ(list.Count(), 2u);
}

TEST(CallbackList, RaiseUsesSnapshotTakenWhenItStarts) {
    List list;
    std::vector<std::string> calls;
    game::CallbackHandle second;
    list.Subscribe([&](int) {
        calls.push_back("first");
        list.Unsubscribe(second);
        list.Subscribe([&](int) { calls.push_back("added"); });
    });
    // Assigned after the first handler captured it by reference, so it must be set before Raise.
    second = list.Subscribe([&](int) { calls.push_back("second"); });
    list.Raise(0);
    EXPECT_THAT(calls, ElementsAre("first", "second"));
    calls.clear();
    // This raise adds one more "added" handler, but only the one from the previous raise is
    // called.
    list.Raise(0);
    EXPECT_THAT(calls, ElementsAre("first", "added"));
}

TEST(CallbackList, HandlersAddedDuringARaiseWaitAsideAndJoinInOrder) {
    // Enough of them to outgrow the list's storage while the adding handler still runs.
    List list;
    std::vector<std::string> calls;
    list.Subscribe([&](int depth) {
        calls.push_back("adder" + std::to_string(depth));
        if (depth > 0) return;
        for (int i = 0; i < 40; ++i)
            list.Subscribe([&, i](int) { calls.push_back("a" + std::to_string(i)); });
        list.Raise(1);  // a nested raise sees what was added before it started
        calls.push_back("adder done");
    });
    list.Raise(0);
    // 43 is adder0, adder1, the 40 new handlers and "adder done". The outer raise then ends
    // without calling the new ones.
    ASSERT_EQ(calls.size(), 43u);
    EXPECT_EQ(calls[0], "adder0");
    EXPECT_EQ(calls[1], "adder1");
    EXPECT_EQ(calls[2], "a0");
    EXPECT_EQ(calls[41], "a39");
    EXPECT_EQ(calls[42], "adder done");
    EXPECT_EQ(list.Count(), 41u);
    // Once the raise ended they are ordinary entries, called in subscription order.
    calls.clear();
    list.Raise(1);
    EXPECT_EQ(calls.size(), 41u);
    EXPECT_EQ(calls.back(), "a39");
}

TEST(CallbackList, NestedRaiseAfterRemovalSkipsRemovedHandler) {
    List list;
    std::vector<std::string> calls;
    game::CallbackHandle victim;
    list.Subscribe([&](int depth) {
        calls.push_back("outer" + std::to_string(depth));
        if (depth == 0) {
            list.Unsubscribe(victim);
            list.Raise(1);
        }
    });
    victim = list.Subscribe([&](int depth) { calls.push_back("victim" + std::to_string(depth)); });
    list.Raise(0);
    // The nested raise starts after the removal and misses the victim; the outer one started
    // before it, so victim0 still comes, last.
    EXPECT_THAT(calls, ElementsAre("outer0", "outer1", "victim0"));
}

TEST(CallbackList, HandlerMayRemoveItselfAndListRecoversAfterThrow) {
    List list;
    int calls = 0;
    game::CallbackHandle self;
    self = list.Subscribe([&](int) {
        ++calls;
        // Removal comes before the throw, so the next raise finds an empty list.
        list.Unsubscribe(self);
        throw 1;
    });
    EXPECT_THROW(list.Raise(0), int);
    list.Raise(0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(list.Count(), 0u);
}

}  // namespace
