/*
 * Runs the shared SQL on a SQLite file. The database object opens connections to one path, and
 * each connection has its own handle and its own cache of compiled statements. A query is looked
 * up by its original text, compiled with rewritten parameter marks if it is new, then bound,
 * stepped to the end and reset for its next use. Transactions are plain statements sent the same
 * way, except that Rollback first asks SQLite whether one is open. The process-wide memory setting
 * has to be made before the first handle is opened.
 */
#include "server/Database.h"

#include <map>
#include <mutex>
#include <sqlite3.h>

namespace lapserver {
namespace {

// SQLite numbers parameters ?N; the shared SQL writes $N.
std::string ToSqliteParams(const std::string& sql)
{
    std::string out = sql;
    for (std::size_t i = 0; i + 1 < out.size(); ++i)
    {
        // "id = $1" becomes "id = ?1", while a $ without a digit after it stays. Quotes are not
        // looked at, so a $ followed by a digit inside a literal would change too; such values
        // belong in parameters.
        if (out[i] == '$' && out[i + 1] >= '0' && out[i + 1] <= '9')
        {
            out[i] = '?';
        }
    }
    return out;
}

class SqliteConnection : public DbConnection
{
  public:
    explicit SqliteConnection(const std::string& path)
    {
        // NOMUTEX turns off SQLite's own locking of the handle, so a connection may serve only one
        // thread at a time.
        if (sqlite3_open_v2(path.c_str(), &m_db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK)
        {
            // A failed open usually still yields a handle that holds the error; it is null only
            // when memory ran out. The message is copied before the handle is closed, and closing
            // happens here because the destructor does not run when a constructor throws.
            std::string msg = m_db ? sqlite3_errmsg(m_db) : "out of memory";
            sqlite3_close(m_db);
            throw DbError("cannot open " + path + ": " + msg);
        }
        // Other server processes on the same file still take turns through the busy wait.
        sqlite3_busy_timeout(m_db, 5000);
        // In WAL mode readers carry on while another connection writes. The busy wait is set
        // first, so this statement too can wait for a lock, for up to five seconds.
        Query("PRAGMA journal_mode=WAL", {});
        // With WAL this syncs at checkpoints and not at every commit: a power cut may lose the
        // latest commits but does not corrupt the file.
        Query("PRAGMA synchronous=NORMAL", {});
    }
    ~SqliteConnection() override
    {
        // Statements go before the handle, since sqlite3_close refuses to close one that still has
        // any.
        for (auto& [sql, stmt] : m_cache)
        {
            sqlite3_finalize(stmt);
        }
        sqlite3_close(m_db);
    }

    std::vector<SqlRow> Query(const std::string& sql, const std::vector<SqlParam>& params) override
    {
        sqlite3_stmt* stmt = Prepare(sql);
        // A cached statement still carries its last run. Binding needs it reset, and clearing
        // makes a parameter that is not supplied NULL instead of its old value.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        for (std::size_t i = 0; i < params.size(); ++i)
        {
            // SQLite counts parameters from 1, so params[0] fills ?1.
            int idx = static_cast<int>(i + 1);
            if (const auto* n = std::get_if<std::int64_t>(&params[i]))
            {
                sqlite3_bind_int64(stmt, idx, *n);
            }
            else
            {
                const auto& s = std::get<std::string>(params[i]);
                // SQLITE_TRANSIENT makes SQLite copy the bytes, and the explicit size keeps any
                // zero byte inside the string.
                sqlite3_bind_text(stmt, idx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
        }
        std::vector<SqlRow> rows;
        for (;;)
        {
            int rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE)
            {
                break;
            }
            if (rc != SQLITE_ROW)
            {
                // The message is copied before other calls can replace it. The reset then frees
                // the failed statement's locks and leaves it usable from the cache.
                std::string msg = sqlite3_errmsg(m_db);
                sqlite3_reset(stmt);
                throw DbError(msg);
            }
            SqlRow row;
            int n = sqlite3_column_count(stmt);
            for (int c = 0; c < n; ++c)
            {
                // The type is asked first, because reading a column as text may convert it and
                // make its reported type meaningless.
                if (sqlite3_column_type(stmt, c) == SQLITE_NULL)
                {
                    row.emplace_back(std::nullopt);
                }
                else
                {
                    // Integers come out as text, 42 as "42", just as from PostgreSQL. The byte
                    // count is taken after this call so that it measures the converted text.
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                    row.emplace_back(
                        std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, c))));
                }
            }
            rows.push_back(std::move(row));
        }
        sqlite3_reset(stmt);
        return rows;
    }
    // IMMEDIATE takes the write lock at the start. A plain BEGIN would take it at the first write,
    // where it can fail halfway through the transaction if another writer got in between.
    void Begin() override { Query("BEGIN IMMEDIATE", {}); }
    void Commit() override { Query("COMMIT", {}); }
    void Rollback() override
    {
        // Autocommit is on when no transaction is open, which is also so after SQLite rolled one
        // back by itself on an error. ROLLBACK would then be an error. The result is ignored, so
        // this does not throw.
        if (!sqlite3_get_autocommit(m_db))
        {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }

  private:
    // The cache is keyed by the SQL as the caller wrote it, so a hit skips the rewriting as well
    // as the compiling. The cache owns the statement, and callers must not finalise it.
    sqlite3_stmt* Prepare(const std::string& sql)
    {
        if (auto it = m_cache.find(sql); it != m_cache.end())
        {
            return it->second;
        }
        std::string text = ToSqliteParams(sql);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, text.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        {
            throw DbError(sqlite3_errmsg(m_db));
        }
        m_cache.emplace(sql, stmt);
        return stmt;
    }

    sqlite3* m_db = nullptr;
    std::map<std::string, sqlite3_stmt*> m_cache;
};

class SqliteDatabase : public Database
{
  public:
    SqliteDatabase(std::string path, std::size_t connections)
        : m_path(std::move(path)), m_connections(connections == 0 ? 256 : connections)
    {
    }
    std::unique_ptr<DbConnection> Open() override { return std::make_unique<SqliteConnection>(m_path); }
    std::vector<std::string> Schema() const override
    {
        // Has the same tables and columns as the PostgreSQL schema. Text compares by bytes here by
        // default, so no collation is named. AUTOINCREMENT does not reuse the id of a deleted
        // mail, so status rows left from it cannot attach to a new one.
        return {
            "CREATE TABLE IF NOT EXISTS accounts (id_account TEXT PRIMARY KEY, created INTEGER NOT NULL,"
            " main_time INTEGER, nickname TEXT NOT NULL DEFAULT '', level INTEGER NOT NULL DEFAULT 0,"
            " exp INTEGER NOT NULL DEFAULT 0, coin TEXT NOT NULL DEFAULT '0', diamond INTEGER NOT NULL "
            "DEFAULT 0,"
            " money INTEGER NOT NULL DEFAULT 0, task TEXT NOT NULL DEFAULT '', career_time INTEGER,"
            " income_total TEXT NOT NULL DEFAULT '0', income_len INTEGER NOT NULL DEFAULT 1,"
            " badge INTEGER NOT NULL DEFAULT 0, airway TEXT, secret_hash TEXT)",
            "CREATE INDEX IF NOT EXISTS accounts_income ON accounts (income_len, income_total)",
            "CREATE TABLE IF NOT EXISTS mail (id INTEGER PRIMARY KEY AUTOINCREMENT, to_account TEXT NOT NULL,"
            " title TEXT NOT NULL, content TEXT NOT NULL, attachment TEXT NOT NULL, time_send INTEGER NOT "
            "NULL)",
            "CREATE INDEX IF NOT EXISTS mail_to ON mail (to_account)",
            "CREATE TABLE IF NOT EXISTS mail_status (id_email INTEGER NOT NULL, id_account TEXT NOT NULL,"
            " status INTEGER NOT NULL, PRIMARY KEY (id_email, id_account))",
            "CREATE INDEX IF NOT EXISTS mail_to_id ON mail (to_account, id)",
            "CREATE TABLE IF NOT EXISTS ranks (income_len INTEGER NOT NULL, income_total TEXT NOT NULL,"
            " place INTEGER NOT NULL, PRIMARY KEY (income_len, income_total))",
            "CREATE TABLE IF NOT EXISTS rank_meta (id INTEGER PRIMARY KEY, refreshed INTEGER NOT NULL,"
            " ranked INTEGER NOT NULL)",
            "INSERT INTO rank_meta (id, refreshed, ranked) VALUES (1, 0, 0) ON CONFLICT (id) DO NOTHING",
        };
    }
    // SQLite lets only one connection write to a file at a time.
    bool SerialiseWrites() const override { return true; }
    std::size_t MaxConnections() const override { return m_connections; }
    // One process per file: its own clock is the clock.
    std::string ClockQuery() const override { return {}; }

  private:
    std::string m_path;
    std::size_t m_connections;
};

} // namespace

std::unique_ptr<Database> OpenSqliteDatabase(const std::string& path, std::size_t connections)
{
    // SQLite's memory statistics take one process-wide lock around every allocation, which the
    // server's threads then queue on; they must be switched off before SQLite's first use.
    static std::once_flag once;
    // SQLite refuses this setting once it is initialised, so it is made a single time, before the
    // database object that opens handles exists.
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
    return std::make_unique<SqliteDatabase>(path, connections);
}

} // namespace lapserver
