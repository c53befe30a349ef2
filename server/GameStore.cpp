#include "server/GameStore.h"

#include <algorithm>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <utility>

namespace lapserver {
namespace {

std::int64_t ToInt(const std::optional<std::string>& v)
{
    return v ? std::stoll(*v) : 0;
}

std::string ToText(const std::optional<std::string>& v)
{
    return v.value_or("");
}

} // namespace

std::optional<std::string> CanonicalDecimal(const std::string& text, std::size_t maxDigits)
{
    if (text.empty() || text.size() > maxDigits)
    {
        return std::nullopt;
    }
    for (char c : text)
    {
        if (c < '0' || c > '9')
        {
            return std::nullopt;
        }
    }
    std::size_t first = text.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : text.substr(first);
}

namespace {

std::string Hex(const unsigned char* data, std::size_t n)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i)
    {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

} // namespace

std::string SecretHash(const std::string& secret)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(secret.data(), secret.size(), digest, &n, EVP_sha256(), nullptr);
    return Hex(digest, n);
}

std::string NewSecret()
{
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
    {
        throw DbError("the system's random generator failed");
    }
    return Hex(bytes, sizeof bytes);
}

GameStore::GameStore(std::unique_ptr<Database> db) : m_db(std::move(db))
{
    auto conn = m_db->Open();
    conn->Begin();
    try
    {
        for (const auto& sql : m_db->Schema())
        {
            conn->Query(sql);
        }
        conn->Commit();
    }
    catch (...)
    {
        conn->Rollback();
        throw;
    }
    Release(std::move(conn));
    ++m_open;
    Migrate();
}

// Waiters are served in arrival order and a released connection goes straight to the oldest one.
// Otherwise a request arriving just then takes the connection ahead of the waiter woken for it, and
// under load a few waiters lose that race again and again: the slowest answers by far.
std::unique_ptr<DbConnection> GameStore::Acquire()
{
    std::unique_lock lock(m_poolMutex);
    if (m_waiters.empty() && !m_idle.empty())
    {
        auto conn = std::move(m_idle.back());
        m_idle.pop_back();
        return conn;
    }
    if (m_waiters.empty() && m_open < m_db->MaxConnections())
    {
        ++m_open;
    }
    else
    {
        PoolWaiter me;
        m_waiters.push_back(&me);
        me.handed.wait(lock, [&] { return me.served; });
        if (me.conn)
        {
            return std::move(me.conn);
        }
        // A connection was dropped: its place in the pool was handed on, to open a new one.
    }
    lock.unlock();
    try
    {
        return m_db->Open();
    }
    catch (...)
    {
        Release(nullptr);
        throw;
    }
}

// Hands `conn` to the oldest waiter or keeps it idle; an empty `conn` gives up its place in the pool.
void GameStore::Release(std::unique_ptr<DbConnection> conn)
{
    std::lock_guard lock(m_poolMutex);
    if (!m_waiters.empty())
    {
        PoolWaiter* next = m_waiters.front();
        m_waiters.pop_front();
        next->conn = std::move(conn);
        next->served = true;
        next->handed.notify_one();
    }
    else if (conn)
    {
        m_idle.push_back(std::move(conn));
    }
    else
    {
        --m_open;
    }
}

std::size_t GameStore::WaitingForConnection()
{
    std::lock_guard lock(m_poolMutex);
    return m_waiters.size();
}

// Runs `f` on a pooled connection; a connection that failed is dropped, since it may be broken.
template <class F> auto GameStore::Read(F&& f)
{
    auto conn = Acquire();
    try
    {
        if constexpr (std::is_void_v<decltype(f(*conn))>)
        {
            f(*conn);
            Release(std::move(conn));
        }
        else
        {
            auto result = f(*conn);
            Release(std::move(conn));
            return result;
        }
    }
    catch (...)
    {
        conn.reset();
        Release(nullptr);
        throw;
    }
}

// A write runs in one transaction, so a failure leaves no half-written record.
template <class F> auto GameStore::Write(F&& f)
{
    if (m_db->SerialiseWrites())
    {
        using Result = decltype(f(std::declval<DbConnection&>()));
        PendingWrite write;
        if constexpr (std::is_void_v<Result>)
        {
            write.run = [&](DbConnection& c) { f(c); };
            WriteInGroup(write);
            return;
        }
        else
        {
            std::optional<Result> result;
            write.run = [&](DbConnection& c) { result = f(c); };
            WriteInGroup(write);
            return std::move(*result);
        }
    }
    return Read([&](DbConnection& c) {
        c.Begin();
        try
        {
            if constexpr (std::is_void_v<decltype(f(c))>)
            {
                f(c);
                c.Commit();
            }
            else
            {
                auto result = f(c);
                c.Commit();
                return result;
            }
        }
        catch (...)
        {
            c.Rollback();
            throw;
        }
    });
}

// A write of a single statement: the statement is atomic by itself, so where writes are not grouped
// it runs without a transaction around it, saving the BEGIN and COMMIT round trips.
template <class F> auto GameStore::WriteOne(F&& f)
{
    if (m_db->SerialiseWrites())
    {
        return Write(std::forward<F>(f));
    }
    return Read(std::forward<F>(f));
}

void GameStore::WriteInGroup(PendingWrite& write)
{
    auto turn = write.turn->get_future();
    bool leads = false;
    {
        std::lock_guard lock(m_groupMutex);
        m_waiting.push_back(&write);
        if (!m_groupRunning)
        {
            // No group is running: this write runs every write waiting now, its own among them.
            m_groupRunning = true;
            write.group.swap(m_waiting);
            leads = true;
        }
    }
    if (leads || turn.get())
    {
        LeadGroup(write);
    }
    if (write.error)
    {
        std::rethrow_exception(write.error);
    }
}

// Runs the group handed to `self`, then hands the writes that arrived meanwhile to the first of them
// before waking this group's writers: the next group starts at once instead of after every writer
// of this one has woken and taken the lock in turn.
void GameStore::LeadGroup(PendingWrite& self)
{
    std::vector<PendingWrite*> group = std::move(self.group);
    RunGroup(group);
    std::vector<PendingWrite*> next;
    {
        std::lock_guard lock(m_groupMutex);
        next.swap(m_waiting);
        m_groupRunning = !next.empty();
    }
    if (!next.empty())
    {
        PendingWrite* leader = next.front();
        auto turn = leader->turn;
        leader->group = std::move(next);
        turn->set_value(true);
    }
    for (auto* w : group)
    {
        if (w != &self)
        {
            auto turn = w->turn;
            turn->set_value(false);
        }
    }
}

void GameStore::RunGroup(const std::vector<PendingWrite*>& group)
{
    try
    {
        Read([&](DbConnection& c) {
            c.Begin();
            try
            {
                for (auto* w : group)
                {
                    c.Query("SAVEPOINT one_write");
                    try
                    {
                        w->run(c);
                        c.Query("RELEASE one_write");
                    }
                    catch (...)
                    {
                        w->error = std::current_exception();
                        c.Query("ROLLBACK TO one_write");
                        c.Query("RELEASE one_write");
                    }
                }
                c.Commit();
            }
            catch (...)
            {
                c.Rollback();
                throw;
            }
        });
    }
    catch (...)
    {
        // The group's transaction failed as a whole: none of its writes is kept.
        for (auto* w : group)
        {
            w->error = std::current_exception();
        }
    }
}

std::optional<MainData> GameStore::GetMain(const std::string& account)
{
    return Read([&](DbConnection& c) -> std::optional<MainData> {
        auto rows = c.Query("SELECT main_time, nickname, level, exp, coin, diamond, money, task FROM accounts"
                            " WHERE id_account = $1 AND main_time IS NOT NULL",
                            {account});
        if (rows.empty())
        {
            return std::nullopt;
        }
        const auto& r = rows[0];
        return MainData{ToInt(r[0]),  ToText(r[1]), ToInt(r[2]), ToInt(r[3]),
                        ToText(r[4]), ToInt(r[5]),  ToInt(r[6]), ToText(r[7])};
    });
}

WriteResult GameStore::WhyNotWritten(DbConnection& c, const std::string& account, const std::string& hash)
{
    auto rows = c.Query("SELECT secret_hash FROM accounts WHERE id_account = $1", {account});
    if (rows.empty())
    {
        return WriteResult::NoAccount;
    }
    return rows[0][0] && *rows[0][0] == hash ? WriteResult::Older : WriteResult::NotAllowed;
}

WriteResult GameStore::PutMain(const std::string& account, const std::string& secret, const MainData& d)
{
    std::string hash = SecretHash(secret);
    return WriteOne([&](DbConnection& c) {
        // One statement checks the secret, keeps the newer version and writes.
        auto rows = c.Query(
            "UPDATE accounts SET main_time = $3, nickname = $4, level = $5, exp = $6, coin = $7,"
            " diamond = $8, money = $9, task = $10 WHERE id_account = $1 AND secret_hash = $2"
            " AND (main_time IS NULL OR main_time <= $3) RETURNING id_account",
            {account, hash, d.time_update, d.nickname, d.level, d.exp, d.coin, d.diamond, d.money, d.task});
        return rows.empty() ? WhyNotWritten(c, account, hash) : WriteResult::Stored;
    });
}

std::string GameStore::CareerStatement()
{
    // Two exact ranges of the rank table's key: the same number of digits and no more coins, else
    // fewer digits. (A row-value comparison would bound only the first column in SQLite.)
    return "SELECT a.career_time, a.income_total, a.badge, COALESCE((SELECT r.place FROM ranks r WHERE"
           " r.income_len = a.income_len AND r.income_total <= a.income_total ORDER BY r.income_total DESC"
           " LIMIT 1), (SELECT r.place FROM ranks r WHERE r.income_len < a.income_len ORDER BY r.income_len"
           " DESC, r.income_total DESC LIMIT 1), (SELECT ranked + 1 FROM rank_meta WHERE id = 1)) FROM"
           " accounts a WHERE a.id_account = $1 AND a.career_time IS NOT NULL";
}

std::optional<CareerData> GameStore::GetCareer(const std::string& account)
{
    return Read([&](DbConnection& c) -> std::optional<CareerData> {
        // The place is looked up in the ranking kept by RefreshRanks: the best-placed income not above
        // this account's gives its place (one step down an index, whatever the number of accounts);
        // below every ranked income it comes after all of them.
        auto rows = c.Query(CareerStatement(), {account});
        if (rows.empty())
        {
            return std::nullopt;
        }
        return CareerData{ToInt(rows[0][0]), ToText(rows[0][1]), ToInt(rows[0][2]), ToInt(rows[0][3])};
    });
}

WriteResult GameStore::PutCareer(const std::string& account, const std::string& secret, const CareerData& d)
{
    std::string hash = SecretHash(secret);
    return WriteOne([&](DbConnection& c) {
        auto rows =
            c.Query("UPDATE accounts SET career_time = $3, income_total = $4, income_len = $5, badge = $6"
                    " WHERE id_account = $1 AND secret_hash = $2 AND (career_time IS NULL OR"
                    " career_time <= $3) RETURNING id_account",
                    {account, hash, d.time_update, d.income_total,
                     static_cast<std::int64_t>(d.income_total.size()), d.badge});
        return rows.empty() ? WhyNotWritten(c, account, hash) : WriteResult::Stored;
    });
}

std::optional<std::string> GameStore::GetAirway(const std::string& account)
{
    return Read([&](DbConnection& c) -> std::optional<std::string> {
        auto rows =
            c.Query("SELECT airway FROM accounts WHERE id_account = $1 AND airway IS NOT NULL", {account});
        if (rows.empty())
        {
            return std::nullopt;
        }
        return rows[0][0];
    });
}

WriteResult GameStore::PutAirway(const std::string& account, const std::string& secret,
                                 const std::string& airway)
{
    std::string hash = SecretHash(secret);
    return WriteOne([&](DbConnection& c) {
        auto rows = c.Query("UPDATE accounts SET airway = $3 WHERE id_account = $1 AND secret_hash = $2"
                            " RETURNING id_account",
                            {account, hash, airway});
        return rows.empty() ? WhyNotWritten(c, account, hash) : WriteResult::Stored;
    });
}

std::vector<RankEntry> GameStore::RankList(std::int64_t limit)
{
    return Read([&](DbConnection& c) {
        auto rows = c.Query("SELECT id_account, nickname, income_total FROM accounts WHERE income_len <= $2"
                            " ORDER BY income_len DESC, income_total DESC, id_account LIMIT $1",
                            {limit, static_cast<std::int64_t>(kMaxCoinDigits)});
        std::vector<RankEntry> out;
        for (const auto& r : rows)
        {
            RankEntry e{0, ToText(r[0]), ToText(r[1]), ToText(r[2])};
            // Equal incomes share a place.
            e.rank = (!out.empty() && out.back().income_total == e.income_total)
                         ? out.back().rank
                         : static_cast<std::int64_t>(out.size()) + 1;
            out.push_back(std::move(e));
        }
        return out;
    });
}

bool GameStore::RefreshRanks(std::int64_t now, std::int64_t minAge)
{
    return Write([&](DbConnection& c) {
        // Claimed first, so of several processes on one database one rebuilds and the others skip.
        if (c.Query("UPDATE rank_meta SET refreshed = $1 WHERE id = 1 AND refreshed <= $2 RETURNING id",
                    {now, now - minAge})
                .empty())
        {
            return false;
        }
        c.Query("DELETE FROM ranks");
        // Equal incomes share a place: RANK() is 1 + the accounts ahead. Only incomes the game can
        // reach are ranked (uploads beyond them are refused; this keeps out any stored before).
        c.Query(
            "INSERT INTO ranks (income_len, income_total, place) SELECT DISTINCT income_len, income_total,"
            " RANK() OVER (ORDER BY income_len DESC, income_total DESC) FROM accounts WHERE income_len <= $1",
            {static_cast<std::int64_t>(kMaxCoinDigits)});
        c.Query("UPDATE rank_meta SET ranked = (SELECT COUNT(*) FROM accounts WHERE income_len <= $1) WHERE "
                "id = 1",
                {static_cast<std::int64_t>(kMaxCoinDigits)});
        return true;
    });
}

std::optional<std::int64_t> GameStore::DatabaseNow()
{
    std::string sql = m_db->ClockQuery();
    if (sql.empty())
    {
        return std::nullopt;
    }
    return Read([&](DbConnection& c) -> std::optional<std::int64_t> {
        auto rows = c.Query(sql);
        if (rows.empty() || !rows[0][0])
        {
            return std::nullopt;
        }
        return ToInt(rows[0][0]);
    });
}

NewAccount GameStore::CreateAccount(const std::string& wanted, std::int64_t now)
{
    NewAccount out;
    out.secret = NewSecret();
    std::string hash = SecretHash(out.secret);
    out.id_account = wanted.empty() ? "p-" + NewSecret().substr(0, 20) : wanted;
    out.created = WriteOne([&](DbConnection& c) {
        // A new id, or one from before secrets that has none: either way it takes this secret.
        return !c.Query("INSERT INTO accounts (id_account, created, secret_hash) VALUES ($1, $2, $3)"
                        " ON CONFLICT (id_account) DO UPDATE SET secret_hash = excluded.secret_hash"
                        " WHERE accounts.secret_hash IS NULL RETURNING id_account",
                        {out.id_account, now, hash})
                    .empty();
    });
    if (!out.created)
    {
        out.secret.clear();
    }
    return out;
}

std::optional<std::string> GameStore::AccountOfSecret(const std::string& secret)
{
    std::string hash = SecretHash(secret);
    return Read([&](DbConnection& c) -> std::optional<std::string> {
        auto rows = c.Query("SELECT id_account FROM accounts WHERE secret_hash = $1", {hash});
        if (rows.empty())
        {
            return std::nullopt;
        }
        return rows[0][0];
    });
}

std::int64_t GameStore::SendMail(const std::string& to, const std::string& title, const std::string& content,
                                 const std::string& attachment, std::int64_t now)
{
    return WriteOne([&](DbConnection& c) {
        auto rows = c.Query("INSERT INTO mail (to_account, title, content, attachment, time_send)"
                            " VALUES ($1, $2, $3, $4, $5) RETURNING id",
                            {to, title, content, attachment, now});
        return rows.empty() ? 0 : ToInt(rows[0][0]);
    });
}

std::vector<std::string> GameStore::MailSearchStatements(MailFilter filter)
{
    // Filters 2 and 3 both mean "not done": a mail read but not taken must stay within reach.
    std::string where = filter == MailFilter::All ? "" : " AND COALESCE(s.status, 0) <> 2";
    std::vector<std::string> out;
    // The account's own mail and the mail to everyone, each read in id order from the index on
    // (to_account, id), then merged by SearchMail: an ORDER BY over both would sort in a temporary
    // b-tree.
    for (const char* to : {"$1", "''"})
    {
        out.push_back(std::string("SELECT m.id, m.title, m.content, m.time_send, COALESCE(s.status, 0),"
                                  " m.attachment FROM mail m LEFT JOIN mail_status s ON s.id_email ="
                                  " m.id AND s.id_account = $1 WHERE m.to_account = ") +
                      to + where + " ORDER BY m.id");
    }
    return out;
}

std::vector<Mail> GameStore::SearchMail(const std::string& account, MailFilter filter)
{
    auto statements = MailSearchStatements(filter);
    return Read([&](DbConnection& c) {
        std::vector<Mail> out;
        for (const auto& sql : statements)
        {
            auto rows = c.Query(sql, {account});
            std::size_t mid = out.size();
            for (const auto& r : rows)
            {
                out.push_back(
                    Mail{ToInt(r[0]), ToText(r[1]), ToText(r[2]), ToInt(r[3]), ToInt(r[4]), ToText(r[5])});
            }
            std::inplace_merge(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(mid), out.end(),
                               [](const Mail& a, const Mail& b) { return a.id < b.id; });
        }
        return out;
    });
}

namespace {

// The account's secret matches; called inside the write's transaction.
bool SecretMatches(DbConnection& c, const std::string& account, const std::string& hash)
{
    auto rows = c.Query("SELECT secret_hash FROM accounts WHERE id_account = $1", {account});
    return !rows.empty() && rows[0][0] && *rows[0][0] == hash;
}

} // namespace

StatusResult GameStore::SetMailStatus(const std::string& account, const std::string& secret, std::int64_t id,
                                      std::int64_t status)
{
    std::string hash = SecretHash(secret);
    return Write([&](DbConnection& c) {
        if (!SecretMatches(c, account, hash))
        {
            return StatusResult::NotAllowed;
        }
        auto mail =
            c.Query("SELECT attachment FROM mail WHERE id = $1 AND (to_account = $2 OR to_account = '')",
                    {id, account});
        if (mail.empty())
        {
            return StatusResult::NoSuchMail;
        }
        if (status >= 2 && !ToText(mail[0][0]).empty())
        {
            return StatusResult::NeedsClaim;
        }
        c.Query("INSERT INTO mail_status (id_email, id_account, status) VALUES ($1, $2, $3)"
                " ON CONFLICT (id_email, id_account) DO UPDATE SET status = CASE WHEN excluded.status >"
                " mail_status.status THEN excluded.status ELSE mail_status.status END",
                {id, account, status});
        return StatusResult::Changed;
    });
}

ClaimResult GameStore::ClaimMail(const std::string& account, const std::string& secret, std::int64_t id)
{
    std::string hash = SecretHash(secret);
    return Write([&](DbConnection& c) {
        ClaimResult out;
        out.id = id;
        if (!SecretMatches(c, account, hash))
        {
            out.outcome = ClaimResult::NotAllowed;
            return out;
        }
        auto mail =
            c.Query("SELECT attachment FROM mail WHERE id = $1 AND (to_account = $2 OR to_account = '')",
                    {id, account});
        if (mail.empty())
        {
            out.outcome = ClaimResult::NoSuchMail;
            return out;
        }
        // The status turns to done in one statement that only one claim can win: a second one, from
        // this process or another, finds it done already and returns no row.
        bool won = !c.Query("INSERT INTO mail_status (id_email, id_account, status) VALUES ($1, $2, 2)"
                            " ON CONFLICT (id_email, id_account) DO UPDATE SET status = 2"
                            " WHERE mail_status.status < 2 RETURNING id_email",
                            {id, account})
                        .empty();
        out.outcome = won ? ClaimResult::Granted : ClaimResult::AlreadyTaken;
        out.attachment = won ? ToText(mail[0][0]) : "";
        return out;
    });
}

bool GameStore::HasAccount(const std::string& account)
{
    return Read([&](DbConnection& c) {
        return !c.Query("SELECT 1 FROM accounts WHERE id_account = $1", {account}).empty();
    });
}

std::vector<AccountSummary> GameStore::Accounts()
{
    return Read([&](DbConnection& c) {
        // One pass over the accounts ranks them all: a count per account would read the table once
        // for each of them. RANK() is 1 + the accounts ahead, so equal incomes share a place.
        auto rows = c.Query("SELECT id_account, nickname, level, coin, income_total, RANK() OVER (ORDER BY"
                            " income_len DESC, income_total DESC) FROM accounts ORDER BY id_account");
        std::vector<AccountSummary> out;
        for (const auto& r : rows)
        {
            out.push_back(AccountSummary{ToText(r[0]), ToText(r[1]), ToInt(r[2]), ToText(r[3]), ToText(r[4]),
                                         ToInt(r[5])});
        }
        return out;
    });
}

// Stores made before accounts had secrets get the column; a store that has it answers at once.
void GameStore::Migrate()
{
    bool has = true;
    try
    {
        Read([](DbConnection& c) { c.Query("SELECT secret_hash FROM accounts LIMIT 1"); });
    }
    catch (const DbError&)
    {
        has = false;
    }
    if (!has)
    {
        Read([](DbConnection& c) { c.Query("ALTER TABLE accounts ADD COLUMN secret_hash TEXT"); });
    }
    Read([](DbConnection& c) {
        c.Query("CREATE INDEX IF NOT EXISTS accounts_secret ON accounts (secret_hash)");
    });
}

} // namespace lapserver
