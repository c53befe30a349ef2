#pragma once
// Accounts, their two progress records and the mail, over either store. Holds no game state of its
// own: every answer comes from the database, so several server processes can share one.
#include "server/Database.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <mutex>

namespace lapserver {

struct MainData
{
    std::int64_t time_update = 0;
    std::string nickname;
    std::int64_t level = 0;
    std::int64_t exp = 0;
    std::string coin = "0"; // exact decimal text: coins outgrow every machine integer
    std::int64_t diamond = 0;
    std::int64_t money = 0;
    std::string task;
};

struct CareerData
{
    std::int64_t time_update = 0;
    std::string income_total = "0"; // exact decimal text
    std::int64_t badge = 0;
    std::int64_t rank = 0; // place by lifetime income among all accounts, from 1; filled on reading
};

struct Mail
{
    std::int64_t id = 0;
    std::string title;
    std::string content;
    std::int64_t time_send = 0;
    std::int64_t status = 0; // 0 new, 1 read, 2 done
    std::string attachment;
};

struct AccountSummary
{
    std::string id_account;
    std::string nickname;
    std::int64_t level = 0;
    std::string coin;
    std::string income_total;
    std::int64_t rank = 0;
};

struct RankEntry
{
    std::int64_t rank = 0;
    std::string id_account;
    std::string nickname;
    std::string income_total;
};

enum class MailFilter
{
    All,
    NotDone, // filter 2
    NotRead, // filter 3
};

enum class StatusResult
{
    Changed,
    NoSuchMail,
    NotAllowed,
    // A mail with an attachment is done only by claiming it.
    NeedsClaim,
};

// What became of a write to an account.
enum class WriteResult
{
    Stored,
    // The server holds a newer version: it is kept, the write changes nothing.
    Older,
    NoAccount,
    // The account's secret was missing or wrong.
    NotAllowed,
};

struct ClaimResult
{
    enum Outcome
    {
        Granted,
        AlreadyTaken,
        NoSuchMail,
        NotAllowed,
    } outcome = NoSuchMail;
    std::int64_t id = 0;
    // What was granted: the mail's attachment.
    std::string attachment;
};

struct NewAccount
{
    bool created = false; // false: the id is taken and has a secret of its own
    std::string id_account;
    std::string secret; // given to the game once; the server keeps only its hash
};

class GameStore
{
  public:
    explicit GameStore(std::unique_ptr<Database> db);

    // Makes an account and its secret: `wanted` is the id the game already uses (an account of that
    // id that has no secret yet, from before secrets, gets one); empty makes a fresh id.
    NewAccount CreateAccount(const std::string& wanted, std::int64_t now);
    // The account a secret belongs to, for continuing it on another device.
    std::optional<std::string> AccountOfSecret(const std::string& secret);

    std::optional<MainData> GetMain(const std::string& account);
    // Writes need the account's secret; a version older than the one kept changes nothing.
    WriteResult PutMain(const std::string& account, const std::string& secret, const MainData& data);
    std::optional<CareerData> GetCareer(const std::string& account);
    WriteResult PutCareer(const std::string& account, const std::string& secret, const CareerData& data);
    std::optional<std::string> GetAirway(const std::string& account);
    WriteResult PutAirway(const std::string& account, const std::string& secret, const std::string& airway);
    std::vector<RankEntry> RankList(std::int64_t limit);
    // Rebuilds the ranking places from every account's lifetime income when the last rebuild (by any
    // process on this database) is at least `minAge` seconds old; true when it rebuilt them.
    bool RefreshRanks(std::int64_t now, std::int64_t minAge);
    // The database's clock in epoch seconds, where it has one shared by every process (PostgreSQL).
    std::optional<std::int64_t> DatabaseNow();

    // An empty `to` sends to every account, present and future.
    std::int64_t SendMail(const std::string& to, const std::string& title, const std::string& content,
                          const std::string& attachment, std::int64_t now);
    std::vector<Mail> SearchMail(const std::string& account, MailFilter filter);
    // The statements of a search and of a career read, each taking the account as $1 (for a look at
    // their query plans).
    static std::vector<std::string> MailSearchStatements(MailFilter filter);
    static std::string CareerStatement();
    // Changes only a mail addressed to `account`; a status never goes back (a done mail stays done).
    StatusResult SetMailStatus(const std::string& account, const std::string& secret, std::int64_t id,
                               std::int64_t status);
    // Marks the mail done and answers its attachment, in one transaction: of any number of claims
    // of one mail (two devices, a repeated request) exactly one is granted.
    ClaimResult ClaimMail(const std::string& account, const std::string& secret, std::int64_t id);
    bool HasAccount(const std::string& account);
    // Requests waiting for a database connection now: a pool too small for the load shows here.
    std::size_t WaitingForConnection();
    std::vector<AccountSummary> Accounts();

    // Limits on what the game can produce; an upload beyond them is refused.
    static constexpr std::size_t kMaxCoinDigits = 256;
    static constexpr std::int64_t kMaxDiamonds = 1'000'000'000;

  private:
    std::unique_ptr<DbConnection> Acquire();
    // Why a guarded write changed nothing.
    WriteResult WhyNotWritten(DbConnection& c, const std::string& account, const std::string& secretHash);
    void Migrate();
    void Release(std::unique_ptr<DbConnection> conn);
    template <class F> auto Read(F&& f);
    template <class F> auto Write(F&& f);
    template <class F> auto WriteOne(F&& f);

    // Writes of a store that lets one writer in at a time are committed in groups: each waiting
    // write joins the next group, and one of the waiters runs the whole group in one transaction
    // (each write in its own savepoint, so a failing one takes only itself back). One commit per
    // group instead of a hand-over of the write lock per write.
    struct PendingWrite
    {
        std::function<void(DbConnection&)> run;
        std::exception_ptr error;
        // Set once the write has run (false) or when a group is handed to it to run (true). Shared,
        // so the thread setting it keeps it alive while the woken writer may already be gone.
        std::shared_ptr<std::promise<bool>> turn = std::make_shared<std::promise<bool>>();
        std::vector<PendingWrite*> group;
    };
    void WriteInGroup(PendingWrite& write);
    void LeadGroup(PendingWrite& self);
    void RunGroup(const std::vector<PendingWrite*>& group);

    std::unique_ptr<Database> m_db;
    struct PoolWaiter
    {
        std::condition_variable handed;
        std::unique_ptr<DbConnection> conn;
        bool served = false;
    };
    std::mutex m_poolMutex;
    std::deque<PoolWaiter*> m_waiters;
    std::vector<std::unique_ptr<DbConnection>> m_idle;
    std::size_t m_open = 0;
    std::mutex m_groupMutex;
    std::vector<PendingWrite*> m_waiting;
    bool m_groupRunning = false;
};

// Canonical non-negative decimal text ("007" -> "7"), or nothing when `text` is not one.
std::optional<std::string> CanonicalDecimal(const std::string& text, std::size_t maxDigits);
// The secret's SHA-256 in hex: what the store keeps and compares.
std::string SecretHash(const std::string& secret);
// 32 random bytes in hex, from the operating system's generator.
std::string NewSecret();

} // namespace lapserver
