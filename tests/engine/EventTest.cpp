/*
 * Subscribes handlers that log their calls, raises events and compares the log, above all when
 * handlers change the subscriptions or throw in the middle of a raise. Each raise works on the
 * list as it stood when that raise began, nested ones included.
 */
#include "Recorder.h"

#include "Engine/Core/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <stdexcept>

using enginetest::ErrorLog;
using enginetest::RethrowScope;
using testing::ElementsAre;

namespace {

TEST(Event, CallsInSubscriptionOrderWithDuplicatesAndRemovesOneByHandle) {
    engine::Event<int> changed;
    std::vector<std::string> calls;
    auto a = [&](int v) { calls.push_back(fmt::format("a{}", v)); };
    // The same handler is subscribed twice and gets two separate handles. Removing the first
    // leaves the later one, so the order turns from a, b, a into b, a.
    const auto first = changed.Subscribe(a);
    changed.Subscribe([&](int v) { calls.push_back(fmt::format("b{}", v)); });
    changed.Subscribe(a);
    changed.Raise(1);
    EXPECT_TRUE(changed.Unsubscribe(first));
    EXPECT_FALSE(changed.Unsubscribe(first));
    changed.Raise(2);
    EXPECT_THAT(calls, ElementsAre("a1", "b1", "a1", "b2", "a2"));
    EXPECT_EQ(changed.Count(), 2u);
}

TEST(Event, RaiseUsesTheListAsItWasWhenItBegan) {
    engine::Event<> event;
    std::vector<std::string> calls;
    // Captured by reference, because the first handler is subscribed before this id exists and
    // reads it only during the raise.
    engine::SubscriptionId second;
    event.Subscribe([&] {
        calls.push_back("first");
        event.Unsubscribe(second);                           // still called this time
        event.Subscribe([&] { calls.push_back("added"); });  // not called this time
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_THAT(calls, ElementsAre("first", "second"));
    calls.clear();
    // The first handler subscribes another "added" on this raise too, but only the one from the
    // previous raise is called.
    event.Raise();
    EXPECT_THAT(calls, ElementsAre("first", "added"));
}

TEST(Event, NestedRaiseSeesChangesMadeBeforeItBegan) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    engine::SubscriptionId victim;
    event.Subscribe([&](int depth) {
        calls.push_back(fmt::format("outer{}", depth));
        // Without this guard the nested raise would nest again without end.
        if (depth == 0) {
            event.Unsubscribe(victim);
            event.Raise(1);
        }
    });
    victim = event.Subscribe([&](int depth) { calls.push_back(fmt::format("victim{}", depth)); });
    event.Raise(0);
    // The nested raise began after the removal; the outer one before it.
    EXPECT_THAT(calls, ElementsAre("outer0", "outer1", "victim0"));
}

TEST(Event, ThrowingHandlerIsLoggedWithItsContextAndTheRestStillRun) {
    // Handler errors have to be logged here; if they were rethrown, Raise would throw into the
    // test.
    RethrowScope rethrow(false);
    ErrorLog errors;
    engine::Event<> event;
    engine::Object listener("Minimap");
    int later = 0;
    // The object passed beside the handler gives the log line its "Minimap" prefix.
    event.Subscribe([] { throw std::runtime_error("broken handler"); }, &listener);
    event.Subscribe([&] { ++later; });
    event.Raise();
    EXPECT_EQ(later, 1);
    EXPECT_THAT(errors.lines, ElementsAre("Minimap: broken handler"));
}

}  // namespace
