/*
 * Exercises the event bus with small listeners that append to one shared list, so both who was
 * called and in what order can be compared. A listener is filed under an event class and an event
 * type, and a dispatch calls those filed under the same pair. Later tests change subscriptions
 * from inside a dispatch, throw from a listener, destroy one and register further dispatchers. The
 * fixture makes its World before it asks for the bus.
 */
#include "engine/core/World.h"
#include "game/core/EventDispatcher.h"
#include "game/core/SystemEvent.h"
#include "game/core/TimerEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Com::Orvane::Core;

namespace {

// REPLACE repeats the operation and target of DATAMOVE under another name, and SCORE has the same
// two values as BUY of OtherEvent. The key test relies on both.
LAPMERGE_EVENT(ClientEvent, "Test.ClientEvent",
               LAPMERGE_EVENT_TYPE(SCORE, ADD, CLIENT) LAPMERGE_EVENT_TYPE(DATAMOVE, REPLACE, CLIENT)
                   LAPMERGE_EVENT_TYPE(REPLACE, REPLACE, CLIENT));
LAPMERGE_EVENT(OtherEvent, "Test.OtherEvent", LAPMERGE_EVENT_TYPE(BUY, ADD, CLIENT));
class DerivedEvent : public ClientEvent
{
  public:
    using ClientEvent::ClientEvent;
    // The name differs from the base's, which gives events of this class a key of their own.
    static constexpr const char* FullName = "Test.DerivedEvent";
    const char* ClassFullName() const override { return FullName; }
};

// Being an engine::Object, it can be destroyed while still subscribed, and the bus then skips it.
struct Listener : engine::Object
{
    std::vector<std::string>* calls;
    std::string name;
    Listener(std::vector<std::string>* c, std::string n) : calls(c), name(std::move(n)) {}
    void On(ClientEvent&) { calls->push_back(name); }
    void OnOther(OtherEvent&) { calls->push_back(name + "-other"); }
};

struct BusTest : ::testing::Test
{
    engine::World world;
    std::vector<std::string> calls;
    IEventDispatcher& bus = EventBus::GetDispatcher();
};

TEST_F(BusTest, SubscribingTwiceDeliversOnceAndResubscribingMovesToTheEnd)
{
    Listener a(&calls, "A"), b(&calls, "B");
    bus.AddEventListener<ClientEvent>(ClientEvent::SCORE, engine::Listen(&a, &Listener::On));
    bus.AddEventListener<ClientEvent>(ClientEvent::SCORE, engine::Listen(&b, &Listener::On));
    // Adding A again drops its first entry and appends a new one, so the order A, B turns into B,
    // A.
    bus.AddEventListener<ClientEvent>(ClientEvent::SCORE, engine::Listen(&a, &Listener::On));
    EXPECT_TRUE(bus.DispatchEvent(ClientEvent(ClientEvent::SCORE)));
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A"}));
}

TEST_F(BusTest, KeysAreClassPlusTypeByValue)
{
    Listener a(&calls, "A");
    bus.AddEventListener<ClientEvent>(ClientEvent::DATAMOVE, engine::Listen(&a, &Listener::On));
    bus.AddEventListener<OtherEvent>(OtherEvent::BUY, engine::Listen(&a, &Listener::OnOther));
    bus.DispatchEvent(ClientEvent(ClientEvent::REPLACE));   // same type as DATAMOVE: same key
    bus.DispatchEvent(ClientEvent(ClientEvent::SCORE));     // ADD.CLIENT of another class than BUY
    bus.DispatchEvent(DerivedEvent(ClientEvent::DATAMOVE)); // a derived class is another key
    // Three dispatches give one call: only the first matches a registered pair of class and type.
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    EXPECT_EQ(EventDispatcher::CheckKeyText(SystemEvent::FullName, SystemEvent::LOG_OFF),
              "Com.Orvane.Core.SystemEvent:LOG_OFF.SYSTEM");
    // An operation value without a name is printed as its number, so its key text still tells it
    // apart.
    EXPECT_EQ(EventType(static_cast<EventOperationTypeEnum>(25), EventTargetTypeEnum::CLIENT).ToString(),
              "25.CLIENT");
    // Equality rests on the operation and the target, not on the name of the constant.
    EXPECT_TRUE(TimerEvent::COMPLE == EventType(EventOperationTypeEnum::OK, EventTargetTypeEnum::SYSTEM));
}

TEST_F(BusTest, ChangesDuringDispatchApplyFromTheNextDispatch)
{
    struct Reentrant : engine::Object
    {
        std::vector<std::string>* calls;
        Listener* late;
        // Unsubscribes itself and subscribes late in the middle of the dispatch that called it.
        void On(ClientEvent& e)
        {
            calls->push_back("R");
            auto& bus = EventBus::GetDispatcher();
            bus.RemoveEventListener<ClientEvent>(ClientEvent::SCORE, engine::Listen(this, &Reentrant::On));
            bus.AddEventListener<ClientEvent>(ClientEvent::SCORE, engine::Listen(late, &Listener::On));
            if (e.Type() == ClientEvent::SCORE)
            {
                bus.DispatchEvent(OtherEvent(OtherEvent::BUY)); // nested dispatch runs to its end first
            }
        }
    };
    Listener late(&calls, "late"), next(&calls, "next");
    Reentrant r;
    r.calls = &calls;
    r.late = &late;
    bus.AddEventListener<ClientEvent>(ClientEvent::SCORE, engine::Listen(&r, &Reentrant::On));
    bus.AddEventListener<ClientEvent>(ClientEvent::SCORE, engine::Listen(&next, &Listener::On));
    bus.AddEventListener<OtherEvent>(OtherEvent::BUY, engine::Listen(&next, &Listener::OnOther));
    bus.DispatchEvent(ClientEvent(ClientEvent::SCORE));
    // The running dispatch keeps the listeners it began with: next is still called and late is
    // not. The entry next-other comes before next because the nested BUY dispatch finishes inside
    // R.
    EXPECT_EQ(calls, (std::vector<std::string>{"R", "next-other", "next"}));
    calls.clear();
    bus.DispatchEvent(ClientEvent(ClientEvent::SCORE));
    // Now both changes hold: R is gone, and late follows next because it was added last.
    EXPECT_EQ(calls, (std::vector<std::string>{"next", "late"}));
}

TEST_F(BusTest, ExceptionStopsTheDispatchAndPassesToTheCaller)
{
    Listener after(&calls, "after");
    // The throwing listener is added first, so an empty list proves that the one after it was not
    // reached.
    bus.AddEventListener<ClientEvent>(ClientEvent::SCORE,
                                      [](ClientEvent&) { throw std::runtime_error("x"); });
    bus.AddEventListener<ClientEvent>(ClientEvent::SCORE, engine::Listen(&after, &Listener::On));
    EXPECT_THROW(bus.DispatchEvent(ClientEvent(ClientEvent::SCORE)), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

TEST_F(BusTest, DestroyedOwnerIsSkippedAndRemovingUnknownIsHarmless)
{
    // Held by pointer so that it can be destroyed before the dispatch while its subscription
    // remains.
    auto gone = std::make_unique<Listener>(&calls, "gone");
    Listener stays(&calls, "stays");
    bus.AddEventListener<ClientEvent>(ClientEvent::SCORE, engine::Listen(gone.get(), &Listener::On));
    bus.AddEventListener<ClientEvent>(ClientEvent::SCORE, engine::Listen(&stays, &Listener::On));
    gone.reset();
    bus.RemoveEventListener<OtherEvent>(OtherEvent::BUY, engine::Listen(&stays, &Listener::OnOther));
    // A skipped owner does not count as a failure: the dispatch still returns true.
    EXPECT_TRUE(bus.DispatchEvent(ClientEvent(ClientEvent::SCORE)));
    EXPECT_EQ(calls, (std::vector<std::string>{"stays"}));
    EXPECT_TRUE(bus.HasEventListener<ClientEvent>(ClientEvent::SCORE));
    EXPECT_FALSE(bus.HasEventListener<OtherEvent>(OtherEvent::BUY));
}

TEST_F(BusTest, FanOutCallsEveryDispatcherIncludingOnesAddedDuringDispatch)
{
    // Takes no subscriptions; it counts the dispatches that reach it and returns a fixed answer.
    struct Counting : IEventDispatcher
    {
        // Both instances point at the same counter, so it holds their total.
        int* count;
        bool answer;
        void AddListener(const std::string&, const EventType&, AnyEventFunction) override {}
        void RemoveListener(const std::string&, const EventType&, const AnyEventFunction&) override {}
        bool Dispatch(Event&) override
        {
            ++*count;
            return answer;
        }
        bool HasListener(const std::string&, const EventType&) override { return false; }
    };
    int count = 0;
    auto failing = std::make_shared<Counting>();
    failing->count = &count;
    failing->answer = false;
    auto late = std::make_shared<Counting>();
    late->count = &count;
    late->answer = true;
    // This listener registers late in the middle of the dispatch, so the count of 2 is failing
    // plus late. The false from failing decides the result although late answers true.
    bus.AddEventListener<ClientEvent>(ClientEvent::SCORE,
                                      [late](ClientEvent&) { EventBus::RegisterEventDispatcher(late); });
    EventBus::RegisterEventDispatcher(failing);
    EXPECT_FALSE(bus.DispatchEvent(ClientEvent(ClientEvent::SCORE)))
        << "answers combine with AND, no early stop";
    EXPECT_EQ(count, 2) << "the dispatcher added during the dispatch was called too";
    // Removal goes by type and takes a single instance, so one of the two registered dispatchers
    // remains.
    EventBus::RemoveEventDispatcher<Counting>();
    count = 0;
    // A BUY event does not reach the SCORE listener, which would register late once more and spoil
    // the count.
    bus.DispatchEvent(OtherEvent(OtherEvent::BUY));
    EXPECT_EQ(count, 1) << "only the first Counting dispatcher was removed";
}

} // namespace
