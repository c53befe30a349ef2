#pragma once
// A throw-away PostgreSQL cluster in a temporary folder, reachable only through a Unix socket there.
// PostgreSQL refuses to run as root, so as root it runs as the `postgres` user Debian's package makes.
#include <filesystem>
#include <optional>
#include <pqxx/pqxx>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace lapserver::testing {

class TempPostgres
{
  public:
    // Starts the cluster; on failure Url() is empty and Why() says what is missing. A `durable` one
    // flushes every commit to disk, as a production cluster does.
    explicit TempPostgres(bool durable = false)
    {
        std::string bin = FindBin();
        if (bin.empty())
        {
            m_why = "PostgreSQL is not installed (no /usr/lib/postgresql/*/bin/initdb)";
            return;
        }
        char pattern[] = "/tmp/lapmerge-pg-XXXXXX";
        if (!mkdtemp(pattern))
        {
            m_why = "cannot make a temporary folder";
            return;
        }
        m_dir = pattern;
        if (getuid() == 0)
        {
            passwd* pw = getpwnam("postgres");
            if (!pw)
            {
                m_why = "running as root and there is no postgres user to run PostgreSQL as";
                return;
            }
            if (chown(m_dir.c_str(), pw->pw_uid, pw->pw_gid) != 0)
            {
                m_why = "cannot hand the temporary folder to the postgres user";
                return;
            }
            m_runAs = "runuser -u postgres -- ";
        }
        std::string data = m_dir + "/data";
        // initdb's output is written by this process, the server's own log by the server's user.
        std::string log = m_dir + "/initdb.log";
        std::string serverLog = m_dir + "/server.log";
        if (Run(m_runAs + bin + "/initdb -D " + data + " -A trust -U postgres -E UTF8 --locale=C >" + log +
                " 2>&1") != 0)
        {
            m_why = "initdb failed (see " + log + ")";
            return;
        }
        std::string opts =
            "-c listen_addresses='' -k " + m_dir + " -p 5432 -c max_connections=200 -c shared_buffers=64MB";
        // A throw-away cluster skips flushing to disk unless asked to behave as a real one would.
        if (!durable)
        {
            opts += " -c fsync=off";
        }
        if (Run(m_runAs + bin + "/pg_ctl -D " + data + " -o \"" + opts + "\" -l " + serverLog +
                " -w start >/dev/null 2>&1") != 0)
        {
            m_why = "pg_ctl start failed (see " + serverLog + ")";
            return;
        }
        m_bin = bin;
        m_url = "postgresql://postgres@/postgres?host=" + m_dir + "&port=5432";
    }
    ~TempPostgres()
    {
        if (!m_bin.empty())
        {
            Run(m_runAs + m_bin + "/pg_ctl -D " + m_dir + "/data -m immediate -w stop >/dev/null 2>&1");
        }
        if (!m_dir.empty() && m_why.empty())
        {
            std::error_code ec;
            std::filesystem::remove_all(m_dir, ec);
        }
    }
    TempPostgres(const TempPostgres&) = delete;
    TempPostgres& operator=(const TempPostgres&) = delete;

    const std::string& Url() const { return m_url; }
    // A new empty database in the cluster, so each test starts from nothing.
    std::string FreshDatabaseUrl()
    {
        std::string name = "lapmerge_" + std::to_string(++m_databases);
        pqxx::connection admin(m_url);
        pqxx::nontransaction w(admin);
        w.exec("CREATE DATABASE " + name);
        return "postgresql://postgres@/" + name + "?host=" + m_dir + "&port=5432";
    }
    const std::string& Why() const { return m_why; }

  private:
    static int Run(const std::string& cmd) { return std::system(cmd.c_str()); }
    static std::string FindBin()
    {
        std::error_code ec;
        std::string best;
        for (const auto& e : std::filesystem::directory_iterator("/usr/lib/postgresql", ec))
        {
            auto bin = e.path() / "bin";
            if (std::filesystem::exists(bin / "initdb") && bin.string() > best)
            {
                best = bin.string();
            }
        }
        return best;
    }

    int m_databases = 0;
    std::string m_dir, m_bin, m_runAs, m_url, m_why;
};

} // namespace lapserver::testing
