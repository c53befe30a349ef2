/*
 * Tests how a delegate tells its listeners apart and what a run does when the list or an owner
 * changes under it. The owners, and some of the lambdas, write to a string log held by each test,
 * so one comparison checks who was called, with what value and in what order. Owners sit in
 * unique_ptrs so that a test can destroy one at a chosen moment, while listeners are built from
 * the raw pointer.
 */
#include "engine/core/Delegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// log is borrowed and must be set before either method runs, as both write through it unchecked.
struct Owner : engine::Object
{
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Hear(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void Other(int v) { log->push_back(name + "-other:" + std::to_string(v)); }
};

std::unique_ptr<Owner> MakeOwner(std::vector<std::string>& log, const char* name)
{
    auto o = std::make_unique<Owner>();
    o->log = &log;
    o->name = name;
    return o;
}

TEST(Delegate, IdentityIsTheObjectAndTheMethodAndFreeCallablesAreEachTheirOwn)
{
    std::vector<std::string> log;
    auto a = MakeOwner(log, "a");
    auto b = MakeOwner(log, "b");
    engine::Delegate<int> d;
    d.Add(engine::Listen(a.get(), &Owner::Hear));
    d.Add(engine::Listen(a.get(), &Owner::Other)); // same object, another method: a second listener
    d.Add(engine::Listen(b.get(), &Owner::Hear));  // same method, another object: a third
    d.Add(engine::Listen(a.get(), &Owner::Hear));  // again: kept once, in its first place
    int calls = 0;
    engine::Listener<int> lambda([&calls](int) { ++calls; });
    d.Add(lambda);
    d.Add(lambda);                         // a copy has the same identity
    d.Add([&calls](int) { calls += 10; }); // a new callable is a new listener
    // Seven adds leave five listeners: a's Hear, a's Other, b's Hear, the lambda once and the
    // unnamed callable.
    EXPECT_EQ(d.Count(), 5u);
    d.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a-other:1", "b:1"}));
    // 1 from the lambda and 10 from the unnamed callable; a lambda kept twice would make 12.
    EXPECT_EQ(calls, 11);
    d.Remove(lambda);
    d.Remove(engine::Listen(a.get(), &Owner::Other));
    EXPECT_EQ(d.Count(), 3u);
}

TEST(Delegate, ChangesDuringAnInvokeTakeEffectNextTime)
{
    std::vector<std::string> log;
    auto a = MakeOwner(log, "a");
    auto b = MakeOwner(log, "b");
    engine::Delegate<int> d;
    int adds = 0;
    // The first listener removes b and adds a new one while the delegate runs.
    d.Add(engine::Listener<int>::Tagged(nullptr, &adds, [&](int v) {
        // b is removed before its turn in this same run, yet the log below still has b:1.
        d.Remove(engine::Listen(b.get(), &Owner::Hear));
        d.Add([&log](int w) { log.push_back("late:" + std::to_string(w)); });
        log.push_back("first:" + std::to_string(v));
        ++adds;
    }));
    d.Add(engine::Listen(b.get(), &Owner::Hear));
    d.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first:1", "b:1"})) << "this invoke runs the list it began with";
    log.clear();
    d.Invoke(2);
    // Each run adds another late listener. The one added by the first run answers here; the one
    // added by this run has to wait for a third.
    EXPECT_EQ(log, (std::vector<std::string>{"first:2", "late:2"}));
    EXPECT_EQ(adds, 2);
}

TEST(Delegate, AnOwnerDestroyedDuringAnInvokeIsSkippedNotCalled)
{
    std::vector<std::string> log;
    auto a = MakeOwner(log, "a");
    auto b = MakeOwner(log, "b");
    engine::Delegate<int> d;
    // b is captured by reference, so the reset destroys the owner itself while the delegate is
    // still running.
    d.Add(engine::Listener<int>([&b](int) { b.reset(); }));
    d.Add(engine::Listen(b.get(), &Owner::Hear)); // destroyed by the listener before it
    d.Add(engine::Listen(a.get(), &Owner::Hear));
    d.Invoke(3); // calling b would touch freed memory
    EXPECT_EQ(log, (std::vector<std::string>{"a:3"}));
    d.Invoke(4);
    // Left are the resetting lambda and a's Hear. The lambda ran again in the second invoke, where
    // resetting an empty pointer does nothing.
    EXPECT_EQ(d.Count(), 2u) << "the dead listener is dropped";
}

TEST(Delegate, AnAdaptedListenerKeepsItsIdentityAndItsOwner)
{
    std::vector<std::string> log;
    auto a = MakeOwner(log, "a");
    auto hear = engine::Listen(a.get(), &Owner::Hear);
    engine::Listener<const std::string&> adapted = hear.Adapt<const std::string&>(
        [p = a.get()](const std::string& s) { p->Hear(static_cast<int>(s.size())); });
    engine::Delegate<const std::string&> d;
    d.Add(adapted);
    // This callable logs nothing, so the a:4 below (the length of "four") also shows that the
    // first one added was kept.
    d.Add(hear.Adapt<const std::string&>([](const std::string&) {}));
    EXPECT_EQ(d.Count(), 1u) << "the same identity is one listener";
    d.Invoke("four");
    EXPECT_EQ(log, (std::vector<std::string>{"a:4"}));
    // The adapted lambda still holds the raw pointer to a, so only the owner carried over from
    // hear keeps the next invoke from using it.
    a.reset();
    EXPECT_TRUE(adapted.IsDead());
    d.Invoke("x");
    EXPECT_TRUE(d.IsEmpty());
}

} // namespace
