#include "server/GameStore.h"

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

void GameStore::PutMain(const std::string& account, const MainData& d, std::int64_t now)
{
    WriteOne([&](DbConnection& c) {
        c.Query(
            "INSERT INTO accounts (id_account, created, main_time, nickname, level, exp, coin, diamond, "
            "money,"
            " task) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10) ON CONFLICT (id_account) DO UPDATE SET"
            " main_time = excluded.main_time, nickname = excluded.nickname, level = excluded.level,"
            " exp = excluded.exp, coin = excluded.coin, diamond = excluded.diamond, money = excluded.money,"
            " task = excluded.task",
            {account, now, d.time_update, d.nickname, d.level, d.exp, d.coin, d.diamond, d.money, d.task});
    });
}

std::optional<CareerData> GameStore::GetCareer(const std::string& account)
{
    return Read([&](DbConnection& c) -> std::optional<CareerData> {
        // The place comes in the same statement, one round trip instead of two. Canonical decimal
        // texts order by length first, then by their digits: the accounts ahead are one range of the
        // income index.
        auto rows = c.Query("SELECT a.career_time, a.income_total, a.badge, (SELECT 1 + COUNT(*) FROM"
                            " accounts r WHERE (r.income_len, r.income_total) > (a.income_len,"
                            " a.income_total)) FROM accounts a WHERE a.id_account = $1 AND"
                            " a.career_time IS NOT NULL",
                            {account});
        if (rows.empty())
        {
            return std::nullopt;
        }
        return CareerData{ToInt(rows[0][0]), ToText(rows[0][1]), ToInt(rows[0][2]), ToInt(rows[0][3])};
    });
}

void GameStore::PutCareer(const std::string& account, const CareerData& d, std::int64_t now)
{
    WriteOne([&](DbConnection& c) {
        c.Query("INSERT INTO accounts (id_account, created, career_time, income_total, income_len, badge)"
                " VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT (id_account) DO UPDATE SET"
                " career_time = excluded.career_time, income_total = excluded.income_total,"
                " income_len = excluded.income_len, badge = excluded.badge",
                {account, now, d.time_update, d.income_total,
                 static_cast<std::int64_t>(d.income_total.size()), d.badge});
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

void GameStore::PutAirway(const std::string& account, const std::string& airway, std::int64_t now)
{
    WriteOne([&](DbConnection& c) {
        c.Query("INSERT INTO accounts (id_account, created, airway) VALUES ($1, $2, $3)"
                " ON CONFLICT (id_account) DO UPDATE SET airway = excluded.airway",
                {account, now, airway});
    });
}

std::vector<RankEntry> GameStore::RankList(std::int64_t limit)
{
    return Read([&](DbConnection& c) {
        auto rows = c.Query("SELECT id_account, nickname, income_total FROM accounts"
                            " ORDER BY income_len DESC, income_total DESC, id_account LIMIT $1",
                            {limit});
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

std::vector<Mail> GameStore::SearchMail(const std::string& account, MailFilter filter)
{
    std::string where;
    switch (filter)
    {
    case MailFilter::All:
        break;
    case MailFilter::NotDone:
        where = " AND COALESCE(s.status, 0) <> 2";
        break;
    case MailFilter::NotRead:
        where = " AND COALESCE(s.status, 0) = 0";
        break;
    }
    return Read([&](DbConnection& c) {
        auto rows =
            c.Query("SELECT m.id, m.title, m.content, m.time_send, COALESCE(s.status, 0), m.attachment"
                    " FROM mail m LEFT JOIN mail_status s ON s.id_email = m.id AND s.id_account = $1"
                    " WHERE (m.to_account = $1 OR m.to_account = '')" +
                        where + " ORDER BY m.id",
                    {account});
        std::vector<Mail> out;
        for (const auto& r : rows)
        {
            out.push_back(
                Mail{ToInt(r[0]), ToText(r[1]), ToText(r[2]), ToInt(r[3]), ToInt(r[4]), ToText(r[5])});
        }
        return out;
    });
}

StatusResult GameStore::SetMailStatus(const std::string& account, std::int64_t id, std::int64_t status)
{
    return Write([&](DbConnection& c) {
        auto mail = c.Query("SELECT id FROM mail WHERE id = $1 AND (to_account = $2 OR to_account = '')",
                            {id, account});
        if (mail.empty())
        {
            return StatusResult::NoSuchMail;
        }
        c.Query("INSERT INTO mail_status (id_email, id_account, status) VALUES ($1, $2, $3)"
                " ON CONFLICT (id_email, id_account) DO UPDATE SET status = CASE WHEN excluded.status >"
                " mail_status.status THEN excluded.status ELSE mail_status.status END",
                {id, account, status});
        return StatusResult::Changed;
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

} // namespace lapserver
