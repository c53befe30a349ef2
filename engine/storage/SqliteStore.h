#pragma once
// The save file: one SQLite table (key, type, value). Reads come from memory; writes go through to
// the database inside one transaction per frame, committed at the end of the frame and on every
// flush, so a crash loses at most the current frame and never half of one game action.
#include "engine/storage/MemoryStore.h"

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore : public MemoryStore
{
  public:
    // Opens (or creates) the save at path. A file that is not a readable save is kept beside it
    // with a ".corrupt" suffix and a new save is started.
    static std::unique_ptr<SqliteStore> Open(const std::string& path);
    ~SqliteStore() override;

    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;

    void Flush() override;
    void EndFrame() override { Flush(); }

    const std::string& Path() const { return m_path; }
    bool WasRecovered() const { return m_recovered; }

  private:
    SqliteStore() = default;
    bool OpenFile(const std::string& path);
    bool Load();
    void Close();
    void Begin();
    void Write(const std::string& key, Type type, const Value& value);

    std::string m_path;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    bool m_inTransaction = false;
    bool m_recovered = false;
    bool m_failed = false;
};

} // namespace engine
