// Writes arriving together are committed in groups: every one lands, and each caller gets its own
// result back.
#include "server/GameStore.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace {

// Each of 24 threads writes a save and a mail to its own account 20 times, so the writes compete
// while their results stay predictable.
TEST(GameStoreGroups, ConcurrentWritesAllLandWithTheirOwnResults)
{
    auto dir = std::filesystem::temp_directory_path() / ("lapmerge-store-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        // The inner block destroys the store before the directory holding its file is removed.
        lapserver::GameStore store(lapserver::OpenDatabase((dir / "server.db").string()));
        constexpr int kThreads = 24;
        constexpr int kEach = 20;
        // Sized before the threads start, so each appends to its own inner vector without a lock.
        std::vector<std::vector<std::int64_t>> ids(kThreads);
        std::vector<std::string> secrets;
        for (int t = 0; t < kThreads; ++t)
        {
            secrets.push_back(store.CreateAccount("p" + std::to_string(t), 1700000000).secret);
        }
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
        {
            threads.emplace_back([&, t] {
                std::string account = "p" + std::to_string(t);
                for (int k = 0; k < kEach; ++k)
                {
                    lapserver::MainData d;
                    // Rises from 1 to 20, making each save newer than the one before.
                    d.time_update = k + 1;
                    // Steps of 1000 keep accounts apart, since k stays below 20: p3 runs from 3000
                    // to 3019.
                    d.coin = std::to_string(1000 * t + k);
                    EXPECT_EQ(store.PutMain(account, secrets[t], d), lapserver::WriteResult::Stored);
                    ids[t].push_back(store.SendMail(account, "m" + std::to_string(k), "x", "", 1700000000));
                }
            });
        }
        for (auto& th : threads)
        {
            th.join();
        }
        std::set<std::int64_t> all;
        for (int t = 0; t < kThreads; ++t)
        {
            auto main = store.GetMain("p" + std::to_string(t));
            ASSERT_TRUE(main);
            EXPECT_EQ(main->time_update, kEach);
            EXPECT_EQ(main->coin, std::to_string(1000 * t + kEach - 1));
            auto mail = store.SearchMail("p" + std::to_string(t), lapserver::MailFilter::All);
            // Stops on a wrong count, because the loop below indexes up to kEach - 1.
            ASSERT_EQ(mail.size(), static_cast<std::size_t>(kEach));
            for (int k = 0; k < kEach; ++k)
            {
                // The id handed back is the id of that caller's own mail.
                EXPECT_EQ(mail[k].id, ids[t][k]);
                EXPECT_EQ(mail[k].title, "m" + std::to_string(k));
                all.insert(ids[t][k]);
            }
        }
        // The set drops repeats, so an id handed out twice would leave fewer than 24 * 20 = 480.
        EXPECT_EQ(all.size(), static_cast<std::size_t>(kThreads * kEach));
    }
    std::filesystem::remove_all(dir);
}

} // namespace

namespace {

// SQLite's plan of each statement: one line per step.
std::vector<std::string> Plan(lapserver::DbConnection& c, const std::string& sql)
{
    std::vector<std::string> steps;
    // The prefix makes SQLite describe the statement's plan instead of running it; the readable
    // text is in the last column.
    for (const auto& row : c.Query("EXPLAIN QUERY PLAN " + sql, {std::string("p1")}))
    {
        steps.push_back(row.back().value_or(""));
    }
    return steps;
}

TEST(GameStorePlans, MailSearchAndCareerReadAreServedByIndexesWithoutSorting)
{
    auto dir = std::filesystem::temp_directory_path() / ("lapmerge-plan-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        std::string path = (dir / "server.db").string();
        // The store comes first because its start sets up the schema that the second connection
        // plans against.
        lapserver::GameStore store(lapserver::OpenDatabase(path));
        auto conn = lapserver::OpenDatabase(path)->Open();
        for (auto filter : {lapserver::MailFilter::All, lapserver::MailFilter::NotDone})
        {
            for (const auto& sql : lapserver::GameStore::MailSearchStatements(filter))
            {
                auto plan = Plan(*conn, sql);
                std::string all;
                for (const auto& step : plan)
                {
                    all += step + "\n";
                }
                // SQLite reports a TEMP B-TREE when it must sort rows itself, and SCAN when it
                // walks through a table or index instead of seeking into it.
                EXPECT_EQ(all.find("TEMP B-TREE"), std::string::npos) << all;
                EXPECT_NE(all.find("mail_to_id"), std::string::npos) << all;
                EXPECT_EQ(all.find("SCAN m"), std::string::npos) << all;
            }
        }
        std::string all;
        for (const auto& step : Plan(*conn, lapserver::GameStore::CareerStatement()))
        {
            all += step + "\n";
        }
        EXPECT_EQ(all.find("TEMP B-TREE"), std::string::npos) << all;
        // No index name is required here, so the index may change as long as r is not scanned.
        EXPECT_EQ(all.find("SCAN r"), std::string::npos) << all;
    }
    std::filesystem::remove_all(dir);
}

} // namespace
