/*
 * Runs SQL on PostgreSQL through libpqxx, and picks the backend for a database string by its
 * prefix. The database object keeps only the URL and a connection limit, and opens a fresh
 * connection from them on request. A connection turns each distinct SQL text into a named prepared
 * statement, runs it inside the open transaction if there is one, and hands every field back as
 * text or null. Begin has to come before Commit, while Rollback may come at any time. Failures to
 * connect, query or commit reach the caller as DbError.
 */
#include "server/Database.h"

#include <map>
#include <pqxx/pqxx>

namespace lapserver {
namespace {

class PostgresConnection : public DbConnection
{
  public:
    // The try belongs to the whole constructor, since the connection is made in the initialiser
    // list, where a try inside the body could not catch its failure.
    explicit PostgresConnection(const std::string& url)
    try : m_conn(url)
    {
    }
    catch (const std::exception& e)
    {
        throw DbError(std::string("cannot connect to PostgreSQL: ") + e.what());
    }

    std::vector<SqlRow> Query(const std::string& sql, const std::vector<SqlParam>& params) override
    {
        // Every parameter travels as text: the integer 42 is sent as "42", and the server converts
        // it to the type that its $N has in the statement.
        std::vector<std::string> text;
        text.reserve(params.size());
        for (const auto& p : params)
        {
            if (const auto* n = std::get_if<std::int64_t>(&p))
            {
                text.push_back(std::to_string(*n));
            }
            else
            {
                text.push_back(std::get<std::string>(p));
            }
        }
        try
        {
            // Each statement is parsed and planned once per connection, not on every request.
            const std::string& name = Prepared(sql);
            pqxx::result r;
            // Inside Begin and Commit the statement joins the open transaction. Otherwise it runs
            // alone and takes effect at once. libpqxx allows one transaction object on a
            // connection at a time, so the second form is only possible while m_txn is empty.
            if (m_txn)
            {
                r = m_txn->exec_prepared(name, pqxx::prepare::make_dynamic_params(text));
            }
            else
            {
                pqxx::nontransaction once(m_conn);
                r = once.exec_prepared(name, pqxx::prepare::make_dynamic_params(text));
            }
            std::vector<SqlRow> rows;
            rows.reserve(r.size());
            for (const auto& row : r)
            {
                SqlRow out;
                for (const auto& field : row)
                {
                    // NULL and an empty string stay distinct: the first becomes nullopt, the
                    // second a string of length 0.
                    if (field.is_null())
                    {
                        out.emplace_back(std::nullopt);
                    }
                    else
                    {
                        out.emplace_back(std::string(field.c_str(), field.size()));
                    }
                }
                rows.push_back(std::move(out));
            }
            return rows;
        }
        catch (const std::exception& e)
        {
            throw DbError(e.what());
        }
    }
    // The previous transaction must have ended first: the new one is built before the old pointer
    // is replaced, and libpqxx refuses two on one connection.
    void Begin() override { m_txn = std::make_unique<pqxx::work>(m_conn); }
    void Commit() override
    {
        try
        {
            m_txn->commit();
            m_txn.reset();
        }
        catch (const std::exception& e)
        {
            // The transaction is dropped after a failure too. If it stayed, the next Query would
            // run on a finished transaction, and the next Begin would be refused.
            m_txn.reset();
            throw DbError(e.what());
        }
    }
    // Does nothing when no transaction is open, so it may also follow a Commit that threw.
    void Rollback() override
    {
        // Destroying an open transaction aborts it.
        m_txn.reset();
    }

  private:
    // The reference points into m_prepared. It stays valid as statements are added, because a
    // std::map does not move its entries and none is erased here.
    const std::string& Prepared(const std::string& sql)
    {
        auto it = m_prepared.find(sql);
        if (it == m_prepared.end())
        {
            // The map's size numbers the names: s0, then s1, and so on. An entry is stored only
            // after prepare succeeds, so a statement that failed is prepared again at its next
            // use.
            std::string name = "s" + std::to_string(m_prepared.size());
            m_conn.prepare(name, sql);
            it = m_prepared.emplace(sql, std::move(name)).first;
        }
        return it->second;
    }

    pqxx::connection m_conn;
    // Null outside a transaction. Declared after m_conn so that it is destroyed first: an open
    // transaction needs its connection to abort.
    std::unique_ptr<pqxx::work> m_txn;
    std::map<std::string, std::string> m_prepared;
};

class PostgresDatabase : public Database
{
  public:
    PostgresDatabase(std::string url, std::size_t connections)
        : m_url(std::move(url)), m_connections(connections == 0 ? kDefaultPostgresConnections : connections)
    {
    }
    std::unique_ptr<DbConnection> Open() override { return std::make_unique<PostgresConnection>(m_url); }
    std::vector<std::string> Schema() const override
    {
        // Each statement can run again on a database that already has the tables. With income_len
        // as the digit count, as in the defaults '0' and 1, ordering by (income_len, income_total)
        // sorts decimal text as numbers: "99" comes before "100", which plain text order would
        // reverse. COLLATE "C" compares bytes, whatever the database's locale.
        return {
            "CREATE TABLE IF NOT EXISTS accounts (id_account TEXT PRIMARY KEY, created BIGINT NOT NULL,"
            " main_time BIGINT, nickname TEXT NOT NULL DEFAULT '', level INTEGER NOT NULL DEFAULT 0,"
            " exp INTEGER NOT NULL DEFAULT 0, coin TEXT NOT NULL DEFAULT '0', diamond BIGINT NOT NULL "
            "DEFAULT 0,"
            " money BIGINT NOT NULL DEFAULT 0, task TEXT NOT NULL DEFAULT '', career_time BIGINT,"
            " income_total TEXT COLLATE \"C\" NOT NULL DEFAULT '0', income_len INTEGER NOT NULL DEFAULT 1,"
            " badge INTEGER NOT NULL DEFAULT 0, airway TEXT, secret_hash TEXT)",
            "CREATE INDEX IF NOT EXISTS accounts_income ON accounts (income_len, income_total)",
            "CREATE TABLE IF NOT EXISTS mail (id BIGSERIAL PRIMARY KEY, to_account TEXT NOT NULL,"
            " title TEXT NOT NULL, content TEXT NOT NULL, attachment TEXT NOT NULL, time_send BIGINT NOT "
            "NULL)",
            "CREATE INDEX IF NOT EXISTS mail_to ON mail (to_account)",
            "CREATE TABLE IF NOT EXISTS mail_status (id_email BIGINT NOT NULL, id_account TEXT NOT NULL,"
            " status INTEGER NOT NULL, PRIMARY KEY (id_email, id_account))",
            "CREATE INDEX IF NOT EXISTS mail_to_id ON mail (to_account, id)",
            "CREATE TABLE IF NOT EXISTS ranks (income_len INTEGER NOT NULL, income_total TEXT COLLATE \"C\" "
            "NOT NULL,"
            " place BIGINT NOT NULL, PRIMARY KEY (income_len, income_total))",
            "CREATE TABLE IF NOT EXISTS rank_meta (id INTEGER PRIMARY KEY, refreshed BIGINT NOT NULL,"
            " ranked BIGINT NOT NULL)",
            "INSERT INTO rank_meta (id, refreshed, ranked) VALUES (1, 0, 0) ON CONFLICT (id) DO NOTHING",
        };
    }
    bool SerialiseWrites() const override { return false; }
    // PostgreSQL allows 100 connections by default: the pools of all server processes must fit in it.
    std::size_t MaxConnections() const override { return m_connections; }
    // Every process on this database answers the same clock, whatever the machines' clocks say.
    std::string ClockQuery() const override
    {
        // FLOOR comes before the cast because a cast to BIGINT rounds: 10.7 would become 11, a
        // second ahead of the clock.
        return "SELECT CAST(FLOOR(EXTRACT(EPOCH FROM now())) AS BIGINT)";
    }

  private:
    std::string m_url;
    std::size_t m_connections;
};

} // namespace

std::unique_ptr<Database> OpenPostgresDatabase(const std::string& url, std::size_t connections)
{
    return std::make_unique<PostgresDatabase>(url, connections);
}

// Defined in server/SqliteDatabase.cpp. The two signatures must stay the same, or the program no
// longer links.
std::unique_ptr<Database> OpenSqliteDatabase(const std::string& path, std::size_t connections);

std::unique_ptr<Database> OpenDatabase(const std::string& db, std::size_t connections)
{
    // rfind from position 0 can match only at the start, so this is a prefix test. Any other
    // string is taken as the path of a SQLite file.
    if (db.rfind("postgresql://", 0) == 0 || db.rfind("postgres://", 0) == 0)
    {
        return OpenPostgresDatabase(db, connections);
    }
    return OpenSqliteDatabase(db, connections);
}

} // namespace lapserver
