#pragma once
// The save file: one SQLite table (key, type, value). Reads come from memory. Writes are kept as
// pending changes and written in one transaction at the end of the frame and on every flush, so a
// crash loses at most the current frame and never half of one game action. A commit that fails (a
// full disk) keeps its changes pending for the next commit, so the file never falls out of step
// with what the player saw; while saving fails the store reports a notice.
#include "engine/storage/MemoryStore.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore : public MemoryStore
{
  public:
    // How the save came to be open.
    enum class Opening
    {
        Opened,     // an existing save, read in full
        Created,    // no save was there; a new one was started
        Recovered,  // the file was damaged: what it still yielded went into a new save
        Unwritable, // read in full, but it cannot be written right now (saving resumes when it can)
        Failed      // no save could be read or made; see OpenError()
    };

    // Opens (or creates) the save at path. Only a file that is really not a readable database is
    // set aside (as path.corrupt, path.corrupt.1, ...), after its readable rows are carried over
    // into the new save. A save that merely cannot be written (a full disk) is read and played.
    static std::unique_ptr<SqliteStore> Open(const std::string& path);
    ~SqliteStore() override;

    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;

    void Flush() override;
    void EndFrame() override { Flush(); }
    std::string SaveNotice() const override { return m_notice; }
    std::string OpeningNotice() const override;

    const std::string& Path() const { return m_path; }
    Opening HowOpened() const { return m_opening; }
    bool WasRecovered() const { return m_opening == Opening::Recovered; }
    // Where a damaged save was set aside, and how many of its rows were carried over.
    const std::string& SetAsidePath() const { return m_setAside; }
    int RecoveredRows() const { return m_recoveredRows; }
    // Why no save could be used at all (a directory at the path, an unreadable file); empty otherwise.
    const std::string& OpenError() const { return m_openError; }
    // Changes not yet in the file (kept while commits fail).
    size_t PendingChanges() const { return m_pending.size() + (m_pendingClear ? 1 : 0); }

    // Caps the file at this many pages, as a full disk would: commits that need more fail.
    void LimitPages(int pages);

  private:
    using Change = std::optional<Value>; // empty: the key is deleted

    SqliteStore() = default;
    int OpenFile(const std::string& path, bool readOnly);
    int Load(bool& damaged);
    void Close();
    bool Commit();
    bool WriteChange(const std::string& key, const Change& change);
    void SetFailure(int code, const std::string& why);
    void ClearFailure();
    void Recover(const std::string& why);

    std::string m_path;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    std::map<std::string, Change> m_pending;
    bool m_pendingClear = false;
    // The file could be read but not opened for writing; commits try to reopen it.
    bool m_reopen = false;
    int m_reopenWait = 0;
    int m_pageLimit = 0;
    Opening m_opening = Opening::Opened;
    std::string m_setAside;
    int m_recoveredRows = 0;
    std::string m_openError;
    std::string m_notice;
};

} // namespace engine
