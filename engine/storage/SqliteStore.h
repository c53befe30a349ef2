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
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_backup;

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
        Restored,   // the file was damaged: the game goes on from the newest backup that opened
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
    void EndFrame() override;
    std::string SaveNotice() const override { return m_notice; }
    std::string OpeningNotice() const override;
    std::optional<std::string> BackupString(const std::string& key) const override;
    // A notice for the start of the run in place of the store's own (a relaunch on an imported save).
    void SetOpeningNotice(std::string notice) { m_openingNotice = std::move(notice); }

    const std::string& Path() const { return m_path; }
    Opening HowOpened() const { return m_opening; }
    bool WasRecovered() const { return m_opening == Opening::Recovered || m_opening == Opening::Restored; }
    // Where a damaged save was set aside, and how many of its rows were carried over.
    const std::string& SetAsidePath() const { return m_setAside; }
    int RecoveredRows() const { return m_recoveredRows; }
    // Why no save could be used at all (a directory at the path, an unreadable file); empty otherwise.
    const std::string& OpenError() const { return m_openError; }
    // Changes not yet in the file (kept while commits fail).
    size_t PendingChanges() const { return m_pending.size() + (m_pendingClear ? 1 : 0); }
    // Forgets the changes a failed commit kept, so that the file stays as it is.
    void DiscardPending()
    {
        m_pending.clear();
        m_pendingClear = false;
    }

    // The save is thrown away at the end of the run (the simulator's): the writes not yet committed
    // and all that follow stay in memory, as in a MemoryStore; nothing more is committed or backed up.
    void KeepInMemoryOnly()
    {
        m_memoryOnly = true;
        DiscardPending();
    }

    // Rolling backups beside the save, path.backup.1, path.backup.2, ... (a higher number is newer);
    // the newest kBackupsKept are kept. A snapshot is written under a .part name and renamed only once
    // complete, so a crash while one is taken leaves the save and every older backup as they were.
    static constexpr int kBackupsKept = 5;
    // Begins a snapshot that the following frames take a few pages at a time; false if none can be
    // taken now (one already running, an in-memory save, no file open).
    bool StartBackup();
    // Takes a whole snapshot at once (at quit, before an import); finishes one that is running.
    bool BackupNow();
    bool IsBackingUp() const { return m_backup != nullptr; }
    // The finished backups of the save at path, newest first.
    static std::vector<std::string> Backups(const std::string& path);
    // The backup a damaged save was restored from, and when that backup was taken (local time).
    const std::string& RestoredFrom() const { return m_restoredFrom; }
    const std::string& RestoredWhen() const { return m_restoredWhen; }
    // Pages a frame copies of a running snapshot.
    void SetBackupPagesPerFrame(int pages) { m_backupPages = pages > 0 ? pages : 1; }

    // Caps the file at this many pages, as a full disk would: commits that need more fail.
    void LimitPages(int pages);

    // The checksum kept beside each saved value, so that a value changed by damage is recognised.
    static int64_t ValueSum(const std::string& key, const Value& value);

  private:
    std::string m_openingNotice;
    using Change = std::optional<Value>; // empty: the key is deleted

    SqliteStore() = default;
    // asItStands reads a file without its log or locks (a save in a read-only folder).
    int OpenFile(const std::string& path, bool readOnly, bool asItStands = false);
    int Load(bool& damaged);
    void Close();
    bool Commit();
    bool WriteChange(const std::string& key, const Change& change);
    void SetFailure(int code, const std::string& why);
    void ClearFailure();
    void Recover(const std::string& why);
    bool RestoreFromBackup();
    // After a save is read: a save holding no game beside a backup that does, values failing their
    // checksums, and rows still without one.
    void CheckValues(bool existed);
    // The backup the rotation must keep (empty when none): see the definition.
    std::string KeptFromBeforeTheRun(const std::vector<std::pair<int, std::string>>& files) const;
    // The values of the newest backup that opens, checks out and holds a game, with its file and time.
    std::optional<std::map<std::string, Value>> GoodBackup(std::string& from, std::string& when) const;
    void StepBackup(int pages);
    void EndBackup(bool complete);

    std::string m_path;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    std::map<std::string, Change> m_pending;
    bool m_pendingClear = false;
    bool m_memoryOnly = false;
    // The file could be read but not opened for writing; commits try to reopen it.
    bool m_reopen = false;
    int m_reopenWait = 0;
    int m_pageLimit = 0;
    Opening m_opening = Opening::Opened;
    std::string m_setAside;
    int m_recoveredRows = 0;
    std::string m_openError;
    std::string m_notice;
    std::string m_restoredFrom;
    std::string m_restoredWhen;
    std::vector<std::string> m_badSums;
    std::vector<std::string> m_unsummed;
    bool m_heldNoGame = false;
    // When this run opened the save (epoch seconds, the file system's clock).
    int64_t m_runStart = 0;
    std::string m_valueNotice;
    // The snapshot being taken: its destination connection and the backup between the two files.
    sqlite3* m_backupDb = nullptr;
    sqlite3_backup* m_backup = nullptr;
    std::string m_backupPart;
    std::string m_backupFinal;
    int m_backupPages = 64;
};

} // namespace engine
