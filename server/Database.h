#pragma once
// A small SQL connection interface so the account and mail rules are written once for both stores.
// Every statement is parameterised: values never become part of the SQL text.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace lapserver {

using SqlParam = std::variant<std::int64_t, std::string>;
using SqlRow = std::vector<std::optional<std::string>>;

class DbError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// One connection; used by one request at a time.
class DbConnection
{
  public:
    virtual ~DbConnection() = default;
    // SQL uses $1, $2, ... for parameters in both stores.
    virtual std::vector<SqlRow> Query(const std::string& sql, const std::vector<SqlParam>& params = {}) = 0;
    virtual void Begin() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
};

// Opens connections and knows its store's dialect.
class Database
{
  public:
    virtual ~Database() = default;
    virtual std::unique_ptr<DbConnection> Open() = 0;
    // Statements creating the tables if they are missing.
    virtual std::vector<std::string> Schema() const = 0;
    // SQLite lets one writer in at a time; serialising writes in the process avoids its coarse retry sleeps.
    virtual bool SerialiseWrites() const = 0;
    // Connections kept open at most (PostgreSQL has a server-side cap).
    virtual std::size_t MaxConnections() const = 0;
    // A statement answering the database's clock in epoch seconds, where every server process shares
    // it; empty where the store lives with one process (its own clock is as good).
    virtual std::string ClockQuery() const = 0;
};

// "postgresql://..." or "postgres://..." opens PostgreSQL; anything else is a SQLite file.
// `connections` caps the pool (0: the store's default, 32 for PostgreSQL).
std::unique_ptr<Database> OpenDatabase(const std::string& db, std::size_t connections = 0);
constexpr std::size_t kDefaultPostgresConnections = 32;

} // namespace lapserver
