#include "engine/storage/SqliteStore.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <sqlite3.h>

namespace engine {

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path)
{
    auto store = std::unique_ptr<SqliteStore>(new SqliteStore());
    store->m_path = path;
    std::error_code ec;
    auto dir = std::filesystem::path(path).parent_path();
    if (!dir.empty())
    {
        std::filesystem::create_directories(dir, ec);
    }
    if (store->OpenFile(path) && store->Load())
    {
        return store;
    }
    store->Close();
    std::string kept = path + ".corrupt";
    Log::Errorf("SAVE: {} is not a readable save; kept as {} and starting a new save", path, kept);
    std::filesystem::rename(path, kept, ec);
    std::filesystem::remove(path + "-wal", ec);
    std::filesystem::remove(path + "-shm", ec);
    store->m_values.clear();
    store->m_recovered = true;
    if (!store->OpenFile(path) || !store->Load())
    {
        Log::Errorf("SAVE: cannot create a save at {}; progress is kept in memory only", path);
        store->Close();
        store->m_failed = true;
    }
    return store;
}

SqliteStore::~SqliteStore()
{
    Flush();
    Close();
}

bool SqliteStore::OpenFile(const std::string& path)
{
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
    {
        return false;
    }
    sqlite3_busy_timeout(m_db, 2000);
    // WAL with NORMAL sync keeps every committed frame across a crash of the process.
    const char* setup =
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);";
    if (sqlite3_exec(m_db, setup, nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        return false;
    }
    if (sqlite3_prepare_v2(m_db,
                           "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &m_upsert, nullptr) != SQLITE_OK)
    {
        return false;
    }
    return sqlite3_prepare_v2(m_db, "DELETE FROM prefs WHERE key = ?1", -1, &m_delete, nullptr) == SQLITE_OK;
}

bool SqliteStore::Load()
{
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
    {
        return false;
    }
    bool ok = sqlite3_step(check) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!ok)
    {
        return false;
    }
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT key, type, value FROM prefs", -1, &q, nullptr) != SQLITE_OK)
    {
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW)
    {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        int type = sqlite3_column_int(q, 1);
        switch (static_cast<Type>(type))
        {
        case Type::Int:
            m_values[key] = sqlite3_column_int(q, 2);
            break;
        case Type::Float:
            m_values[key] = static_cast<float>(sqlite3_column_double(q, 2));
            break;
        case Type::String: {
            const unsigned char* text = sqlite3_column_text(q, 2);
            m_values[key] = std::string(text ? reinterpret_cast<const char*>(text) : "");
            break;
        }
        default:
            Log::Warningf("SAVE: key {} has an unknown type {}; ignored", key, type);
        }
    }
    sqlite3_finalize(q);
    return rc == SQLITE_DONE;
}

void SqliteStore::Close()
{
    if (m_upsert)
    {
        sqlite3_finalize(m_upsert);
        m_upsert = nullptr;
    }
    if (m_delete)
    {
        sqlite3_finalize(m_delete);
        m_delete = nullptr;
    }
    if (m_db)
    {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    m_inTransaction = false;
}

void SqliteStore::Begin()
{
    if (!m_db || m_inTransaction)
    {
        return;
    }
    if (sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK)
    {
        m_inTransaction = true;
    }
}

void SqliteStore::Write(const std::string& key, Type type, const Value& value)
{
    if (!m_db)
    {
        return;
    }
    Begin();
    sqlite3_reset(m_upsert);
    sqlite3_bind_text(m_upsert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(m_upsert, 2, static_cast<int>(type));
    if (const int* i = std::get_if<int>(&value))
    {
        sqlite3_bind_int(m_upsert, 3, *i);
    }
    else if (const float* f = std::get_if<float>(&value))
    {
        sqlite3_bind_double(m_upsert, 3, *f);
    }
    else
    {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_text(m_upsert, 3, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(m_upsert) != SQLITE_DONE)
    {
        Log::Errorf("SAVE: writing {} failed: {}", key, sqlite3_errmsg(m_db));
    }
}

void SqliteStore::DeleteKey(const std::string& key)
{
    MemoryStore::DeleteKey(key);
    if (!m_db)
    {
        return;
    }
    Begin();
    sqlite3_reset(m_delete);
    sqlite3_bind_text(m_delete, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_step(m_delete);
}

void SqliteStore::DeleteAll()
{
    MemoryStore::DeleteAll();
    if (m_db)
    {
        Begin();
        sqlite3_exec(m_db, "DELETE FROM prefs", nullptr, nullptr, nullptr);
    }
}

void SqliteStore::SetInt(const std::string& key, int value)
{
    MemoryStore::SetInt(key, value);
    Write(key, Type::Int, value);
}

void SqliteStore::SetFloat(const std::string& key, float value)
{
    MemoryStore::SetFloat(key, value);
    Write(key, Type::Float, value);
}

void SqliteStore::SetString(const std::string& key, const std::string& value)
{
    MemoryStore::SetString(key, value);
    Write(key, Type::String, value);
}

void SqliteStore::Flush()
{
    if (m_db && m_inTransaction)
    {
        if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        {
            Log::Errorf("SAVE: commit failed: {}", sqlite3_errmsg(m_db));
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        m_inTransaction = false;
    }
}

} // namespace engine
