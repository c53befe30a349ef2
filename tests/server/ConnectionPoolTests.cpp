// The store's connection pool under contention, over a fake database whose statements the test holds
// back: waiters are served in arrival order, and a connection that fails gives its place to a waiter.
#include "server/GameStore.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

// Shared by the fake connections: which accounts were asked for, in order, and a gate that holds
// back the statements asking for "hold" and "broken" ("broken" then fails).
struct FakeBackend
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> served;
    bool gateOpen = false;
    bool holding = false;
    int opened = 0;
    int live = 0;
    int mostLive = 0;
    int failOpens = 0;
};

class FakeConnection : public lapserver::DbConnection
{
  public:
    explicit FakeConnection(FakeBackend& b) : m_b(b) {}
    ~FakeConnection() override
    {
        std::lock_guard lock(m_b.mutex);
        --m_b.live;
    }
    std::vector<lapserver::SqlRow> Query(const std::string&,
                                         const std::vector<lapserver::SqlParam>& params) override
    {
        // The store's own statements at its start (schema, migration) are not the test's.
        if (params.empty())
        {
            return {};
        }
        std::string account = std::get<std::string>(params[0]);
        std::unique_lock lock(m_b.mutex);
        if (account == "hold" || account == "broken")
        {
            m_b.holding = true;
            m_b.changed.wait(lock, [&] { return m_b.gateOpen; });
        }
        m_b.served.push_back(account);
        if (account == "broken")
        {
            throw lapserver::DbError("connection lost");
        }
        return {};
    }
    void Begin() override {}
    void Commit() override {}
    void Rollback() override {}

  private:
    FakeBackend& m_b;
};

class FakeDatabase : public lapserver::Database
{
  public:
    FakeDatabase(FakeBackend& b, std::size_t connections) : m_b(b), m_connections(connections) {}
    std::unique_ptr<lapserver::DbConnection> Open() override
    {
        std::lock_guard lock(m_b.mutex);
        if (m_b.failOpens > 0)
        {
            --m_b.failOpens;
            throw lapserver::DbError("cannot connect");
        }
        ++m_b.opened;
        m_b.mostLive = std::max(m_b.mostLive, ++m_b.live);
        return std::make_unique<FakeConnection>(m_b);
    }
    std::vector<std::string> Schema() const override { return {}; }
    bool SerialiseWrites() const override { return false; }
    std::size_t MaxConnections() const override { return m_connections; }
    std::string ClockQuery() const override { return {}; }

  private:
    FakeBackend& m_b;
    std::size_t m_connections;
};

void WaitForWaiters(lapserver::GameStore& store, std::size_t n)
{
    while (store.WaitingForConnection() < n)
    {
        std::this_thread::yield();
    }
}

void WaitUntilHolding(FakeBackend& b)
{
    while (true)
    {
        {
            std::lock_guard lock(b.mutex);
            if (b.holding)
            {
                return;
            }
        }
        std::this_thread::yield();
    }
}

void OpenGate(FakeBackend& b)
{
    {
        std::lock_guard lock(b.mutex);
        b.gateOpen = true;
    }
    b.changed.notify_all();
}

TEST(ConnectionPool, WaitersAreServedInArrivalOrderAndNoLaterRequestGoesFirst)
{
    FakeBackend backend;
    lapserver::GameStore store(std::make_unique<FakeDatabase>(backend, 1));
    std::vector<std::thread> threads;
    threads.emplace_back([&] {
        store.HasAccount("hold");
        // The next request of the thread that just gave the connection back queues behind the others.
        store.HasAccount("again");
    });
    WaitUntilHolding(backend);
    for (std::size_t i = 1; i <= 5; ++i)
    {
        threads.emplace_back([&store, i] { store.HasAccount("p" + std::to_string(i)); });
        WaitForWaiters(store, i);
    }
    OpenGate(backend);
    for (auto& t : threads)
    {
        t.join();
    }
    EXPECT_EQ(backend.served, (std::vector<std::string>{"hold", "p1", "p2", "p3", "p4", "p5", "again"}));
    EXPECT_EQ(backend.mostLive, 1);
    EXPECT_EQ(store.WaitingForConnection(), 0u);
}

TEST(ConnectionPool, AFailedConnectionGivesItsPlaceToTheNextWaiter)
{
    FakeBackend backend;
    lapserver::GameStore store(std::make_unique<FakeDatabase>(backend, 1));
    std::thread failing([&] { EXPECT_THROW(store.HasAccount("broken"), lapserver::DbError); });
    WaitUntilHolding(backend);
    std::thread waiting([&] { store.HasAccount("waiter"); });
    WaitForWaiters(store, 1);
    OpenGate(backend);
    failing.join();
    waiting.join();
    // The broken connection was dropped and the waiter opened a new one in its place, never two at once.
    EXPECT_EQ(backend.served, (std::vector<std::string>{"broken", "waiter"}));
    EXPECT_EQ(backend.opened, 2);
    EXPECT_EQ(backend.mostLive, 1);

    // A connection that cannot be opened fails that request only; its place stays free for the next.
    EXPECT_THROW(store.HasAccount("broken"), lapserver::DbError);
    backend.failOpens = 1;
    EXPECT_THROW(store.HasAccount("a"), lapserver::DbError);
    store.HasAccount("b");
    EXPECT_EQ(backend.served.back(), "b");
    EXPECT_EQ(backend.opened, 3);
    EXPECT_EQ(backend.mostLive, 1);
}

} // namespace
