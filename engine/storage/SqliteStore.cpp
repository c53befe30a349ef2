#include "engine/storage/SqliteStore.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/storage/SaveTransfer.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Codes that say the save cannot be reached or written right now, not that the file is damaged.
bool IsUnavailable(int rc)
{
    // The low byte is the primary code; extended codes add detail above it. SQLITE_IOERR_READ is
    // 266, and 266 & 0xff gives 10, SQLITE_IOERR.
    switch (rc & 0xff)
    {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_PROTOCOL:
    case SQLITE_NOLFS:
        return true;
    default:
        return false;
    }
}

// The first of path.corrupt, path.corrupt.1, ... that is not taken; a set-aside file is never
// overwritten.
std::string SetAsideName(const std::string& path)
{
    std::error_code ec;
    for (int n = 0;; ++n)
    {
        std::string name = path + ".corrupt" + (n ? "." + std::to_string(n) : "");
        // The -wal name must be free too, because Recover moves the damaged file's log beside it
        // under the same name.
        if (!fs::exists(name, ec) && !fs::exists(name + "-wal", ec))
        {
            return name;
        }
    }
}

// The number N of a backup named save.backup.N beside the save, or 0 when file is not one.
int BackupNumber(const std::string& savePath, const fs::path& file)
{
    std::string prefix = fs::path(savePath).filename().string() + ".backup.";
    std::string name = file.filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
    {
        return 0;
    }
    std::string digits = name.substr(prefix.size());
    // Nine digits at most reach 999999999, which fits an int, so stoi cannot throw. The digit test
    // also turns away "save.backup.12.part", so an unfinished snapshot is not taken for a backup.
    if (digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
    {
        return 0;
    }
    return std::stoi(digits);
}

// The finished backups of a save with their numbers, newest first.
std::vector<std::pair<int, std::string>> BackupFiles(const std::string& savePath)
{
    std::vector<std::pair<int, std::string>> files;
    if (savePath == ":memory:")
    {
        return files;
    }
    fs::path dir = fs::path(savePath).parent_path();
    std::error_code ec;
    // An empty parent means the current directory, but the results are joined to the empty dir, so
    // they stay relative in the same way as savePath. A directory that cannot be listed ends the
    // loop and gives an empty list.
    for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end;
         it.increment(ec))
    {
        if (int n = BackupNumber(savePath, it->path()); n > 0 && it->is_regular_file(ec))
        {
            files.emplace_back(n, (dir / it->path().filename()).string());
        }
    }
    // Sorted by number, not by name: as text, "10" would come before "9".
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return files;
}

// When a file was last written, in seconds since the epoch (0 when it cannot be read).
int64_t FileTime(const std::string& file)
{
    struct stat st
    {
    };
    return stat(file.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_mtime) : 0;
}

// When a file was last written, in local time, as the player reads it.
std::string FileTimeText(const std::string& file)
{
    struct stat st
    {
    };
    // EndBackup renames a snapshot after its last write, and a rename keeps the modification time,
    // so for a backup this is when the copy was finished.
    if (stat(file.c_str(), &st) != 0)
    {
        return "an unknown time";
    }
    std::tm local{};
    localtime_r(&st.st_mtime, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// A write that failed because the process may not make files this large (ulimit -f): SQLite reports
// it as an I/O error, and the error number it keeps may be a later call's.
bool NearSizeLimit(const std::string& path)
{
    struct rlimit limit
    {
    };
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
    {
        return false;
    }
    std::error_code ec;
    uintmax_t largest = 0;
    for (const auto& file : {path, path + "-wal", path + "-journal"})
    {
        uintmax_t size = fs::file_size(file, ec);
        largest = ec ? largest : std::max(largest, size);
    }
    // Within a few pages of the limit: the next write crosses it.
    return largest + 65536 >= static_cast<uintmax_t>(limit.rlim_cur);
}

constexpr const char* kReadOnlyWhy = "the save is read-only, so progress will not be kept";

// A save whose write-ahead log holds frames not yet in the file itself.
bool HasLog(const std::string& path)
{
    std::error_code ec;
    return fs::file_size(path + "-wal", ec) > 0 && !ec;
}

// The player cannot write the save or make files beside it.
bool IsReadOnly(const std::string& path)
{
    auto dir = fs::path(path).parent_path();
    return access(path.c_str(), W_OK) != 0 || access(dir.empty() ? "." : dir.c_str(), W_OK) != 0;
}

// The save as an SQLite URI that reads the file as it stands, without a log or locks beside it.
std::string ImmutableUri(const std::string& path)
{
    std::string uri = "file:";
    for (unsigned char c : fs::absolute(path).string())
    {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~')
        {
            uri += static_cast<char>(c);
        }
        else
        {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    return uri + "?immutable=1";
}

struct RowReader
{
    int nullKeys = 0;
    int unknownTypes = 0;
    int repairedTexts = 0;
    int unreadable = 0;
    // Rows whose checksum does not match what they hold, and rows written before checksums were kept.
    std::vector<std::string> badSums;
    std::vector<std::string> unsummed;

    // Reads one row (key, type, value starting at column first, and its checksum after them when
    // withSum) into values. A row whose checksum disagrees is damage and is left out.
    void Read(sqlite3_stmt* q, int first, bool withSum, std::map<std::string, MemoryStore::Value>& values)
    {
        const unsigned char* keyText = sqlite3_column_text(q, first);
        if (!keyText)
        {
            ++nullKeys;
            return;
        }
        std::string key(reinterpret_cast<const char*>(keyText),
                        static_cast<size_t>(sqlite3_column_bytes(q, first)));
        int type = sqlite3_column_int(q, first + 1);
        int stored = sqlite3_column_type(q, first + 2);
        std::optional<int64_t> sum;
        if (withSum && sqlite3_column_type(q, first + 3) == SQLITE_INTEGER)
        {
            sum = sqlite3_column_int64(q, first + 3);
        }
        else if (withSum && sqlite3_column_type(q, first + 3) != SQLITE_NULL)
        {
            sum = -1;
        }
        auto checked = [&](const MemoryStore::Value& value) {
            if (!sum)
            {
                unsummed.push_back(key);
                return true;
            }
            if (*sum != SqliteStore::ValueSum(key, value))
            {
                badSums.push_back(key);
                return false;
            }
            return true;
        };
        bool numeric = stored == SQLITE_INTEGER || stored == SQLITE_FLOAT;
        if ((type == static_cast<int>(KeyValueStore::Type::Int) && stored != SQLITE_INTEGER) ||
            (type == static_cast<int>(KeyValueStore::Type::Float) && !numeric))
        {
            if (sum)
            {
                // A type or a value that no write of ours made: damage, not an old number.
                badSums.push_back(key);
                return;
            }
            // A number that does not parse reads as the key's default.
            ++unreadable;
            return;
        }
        switch (static_cast<KeyValueStore::Type>(type))
        {
        case KeyValueStore::Type::Int: {
            MemoryStore::Value value = sqlite3_column_int(q, first + 2);
            if (checked(value))
            {
                values[key] = value;
            }
            break;
        }
        case KeyValueStore::Type::Float: {
            MemoryStore::Value value = static_cast<float>(sqlite3_column_double(q, first + 2));
            if (checked(value))
            {
                values[key] = value;
            }
            break;
        }
        case KeyValueStore::Type::String: {
            const unsigned char* text = sqlite3_column_text(q, first + 2);
            std::string value = text ? std::string(reinterpret_cast<const char*>(text),
                                                   static_cast<size_t>(sqlite3_column_bytes(q, first + 2)))
                                     : std::string();
            if (!checked(MemoryStore::Value(value)))
            {
                break;
            }
            if (RepairUtf8(value))
            {
                ++repairedTexts;
            }
            values[key] = std::move(value);
            break;
        }
        default:
            if (sum)
            {
                badSums.push_back(key);
                return;
            }
            ++unknownTypes;
        }
    }

    void Report(const std::string& path) const
    {
        if (nullKeys)
        {
            Log::Warningf("SAVE: {} has {} row(s) without a key; skipped", path, nullKeys);
        }
        if (unknownTypes)
        {
            Log::Warningf("SAVE: {} has {} row(s) of an unknown type; skipped", path, unknownTypes);
        }
        if (unreadable)
        {
            Log::Warningf("SAVE: {} has {} number(s) that do not parse; they read as their defaults", path,
                          unreadable);
        }
        if (repairedTexts)
        {
            Log::Warningf("SAVE: {} has {} text(s) that are not valid UTF-8; bad bytes read as U+FFFD", path,
                          repairedTexts);
        }
    }
};

// Every row a damaged save still yields to a plain scan in key order of the table. A damaged page
// stops a scan; the scan then starts again further on, so the rows behind the damage are kept too.
std::map<std::string, MemoryStore::Value> ReadableRows(const std::string& path, RowReader& reader)
{
    std::map<std::string, MemoryStore::Value> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        sqlite3_close(db);
        return rows;
    }
    // Lets a file cut short be read up to its end instead of refusing it whole; the connection
    // only reads.
    sqlite3_exec(db, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    sqlite3_stmt* q = nullptr;
    bool withSum = sqlite3_prepare_v2(db,
                                      "SELECT rowid, key, type, value, sum FROM prefs WHERE rowid > ?1 "
                                      "ORDER BY rowid",
                                      -1, &q, nullptr) == SQLITE_OK;
    if (!withSum &&
        sqlite3_prepare_v2(db, "SELECT rowid, key, type, value FROM prefs WHERE rowid > ?1 ORDER BY rowid",
                           -1, &q, nullptr) != SQLITE_OK)
    {
        sqlite3_finalize(q);
        sqlite3_close(db);
        return rows;
    }
    int64_t after = INT64_MIN;
    int64_t skip = 1;
    // Bounded so that a file of damage everywhere still ends quickly.
    for (int attempt = 0; attempt < 64; ++attempt)
    {
        sqlite3_reset(q);
        sqlite3_bind_int64(q, 1, after);
        int rc;
        bool progressed = false;
        while ((rc = sqlite3_step(q)) == SQLITE_ROW)
        {
            after = sqlite3_column_int64(q, 0);
            reader.Read(q, 1, withSum, rows);
            progressed = true;
        }
        if (rc == SQLITE_DONE || after == INT64_MIN)
        {
            break;
        }
        skip = progressed ? 1 : skip * 2;
        if (after > INT64_MAX - skip)
        {
            break;
        }
        after += skip;
    }
    sqlite3_finalize(q);
    sqlite3_close(db);
    return rows;
}

} // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path)
{
    auto store = std::unique_ptr<SqliteStore>(new SqliteStore());
    store->m_path = path;
    store->m_runStart = static_cast<int64_t>(std::time(nullptr));
    std::error_code ec;
    if (path != ":memory:" && fs::is_directory(path, ec))
    {
        store->m_opening = Opening::Failed;
        store->m_openError = "the save path " + path + " is a directory, not a save file";
        store->m_notice = "Progress cannot be saved: " + store->m_openError;
        Log::Errorf("SAVE: {}; nothing is read or written there", store->m_openError);
        return store;
    }
    bool existed = path != ":memory:" && fs::exists(path, ec);
    auto dir = fs::path(path).parent_path();
    if (!dir.empty())
    {
        fs::create_directories(dir, ec);
    }
    bool damaged = false;
    int rc = store->OpenFile(path, false);
    if (rc == SQLITE_OK)
    {
        rc = store->Load(damaged);
    }
    if (rc == SQLITE_OK && !damaged)
    {
        store->m_opening = existed ? Opening::Opened : Opening::Created;
        store->CheckValues(existed);
        return store;
    }
    std::string why = rc == SQLITE_OK ? "its integrity check failed" : sqlite3_errstr(rc);
    store->Close();
    store->m_values.clear();
    if (!damaged && IsUnavailable(rc))
    {
        // Not damage: read what is there and play on; commits reopen the file once they can.
        int writeError = rc;
        rc = existed ? store->OpenFile(path, true) : SQLITE_OK;
        if (rc == SQLITE_OK && existed)
        {
            rc = store->Load(damaged);
        }
        store->Close();
        if (existed && !damaged && IsUnavailable(rc) && !HasLog(path))
        {
            // A save in a folder the player made read-only: its log's index cannot be made beside it.
            // With no log left behind the file alone is the whole save, and is read as it stands.
            store->m_values.clear();
            rc = store->OpenFile(path, true, true);
            if (rc == SQLITE_OK)
            {
                rc = store->Load(damaged);
            }
            store->Close();
        }
        if (rc == SQLITE_OK && !damaged)
        {
            store->m_opening = Opening::Unwritable;
            store->m_reopen = true;
            if (IsReadOnly(path))
            {
                why = kReadOnlyWhy;
            }
            store->SetFailure(writeError, why);
            return store;
        }
        store->m_values.clear();
        if (!damaged && IsUnavailable(rc))
        {
            store->m_opening = Opening::Failed;
            store->m_openError = "cannot read the save " + path + ": " + sqlite3_errstr(rc);
            store->m_notice = "Progress cannot be saved: " + store->m_openError;
            Log::Errorf("SAVE: {}", store->m_openError);
            return store;
        }
        why = rc == SQLITE_OK ? "its integrity check failed" : sqlite3_errstr(rc);
    }
    store->Recover(why);
    return store;
}

std::string SqliteStore::OpeningNotice() const
{
    if (!m_openingNotice.empty())
    {
        return m_openingNotice;
    }
    std::string kept = fs::path(m_setAside).filename().string();
    if (m_opening == Opening::Restored)
    {
        return std::string(m_heldNoGame ? "The save held no game" : "The save was damaged") +
               ": the game goes on from the backup of " + m_restoredWhen + " (kept as " + kept + ")";
    }
    if (!m_valueNotice.empty())
    {
        return m_valueNotice;
    }
    if (m_opening != Opening::Recovered)
    {
        return {};
    }
    return m_recoveredRows > 0 ? "The save was damaged: " + std::to_string(m_recoveredRows) +
                                     " entries recovered (kept as " + kept + ")"
                               : "The save was damaged and a new game started (kept as " + kept + ")";
}

std::optional<std::string> SqliteStore::BackupString(const std::string& key) const
{
    if (m_path == ":memory:")
    {
        return std::nullopt;
    }
    std::string from, when;
    auto backup = GoodBackup(from, when);
    if (!backup)
    {
        return std::nullopt;
    }
    auto it = backup->find(key);
    if (it == backup->end() || !std::holds_alternative<std::string>(it->second))
    {
        return std::nullopt;
    }
    Log::Infof("SAVE: {} read from the backup {} of {}", key, from, when);
    return std::get<std::string>(it->second);
}

SqliteStore::~SqliteStore()
{
    Flush();
    if (m_backup)
    {
        // -1 copies the pages that remain. If the step found the file busy, m_backup is still set
        // and the unfinished copy is dropped below. Either way the backup has ended before Close,
        // because SQLite refuses to close a connection that a backup still uses.
        StepBackup(-1);
    }
    if (m_backup)
    {
        EndBackup(false);
    }
    if (PendingChanges() != 0 && m_opening != Opening::Failed)
    {
        Log::Errorf("SAVE: {} change(s) could not be written to {}", PendingChanges(), m_path);
    }
    Close();
}

void SqliteStore::Recover(const std::string& why)
{
    RowReader reader;
    auto rows = ReadableRows(m_path, reader);
    reader.Report(m_path);
    std::string kept = SetAsideName(m_path);
    std::error_code ec;
    fs::rename(m_path, kept, ec);
    if (ec)
    {
        // Starting a new save would mean writing over the damaged file.
        m_opening = Opening::Failed;
        m_openError =
            "the save " + m_path + " is damaged (" + why + ") and cannot be set aside: " + ec.message();
        m_notice = "Progress cannot be saved: " + m_openError;
        Log::Errorf("SAVE: {}", m_openError);
        return;
    }
    if (fs::exists(m_path + "-wal", ec))
    {
        fs::rename(m_path + "-wal", kept + "-wal", ec);
    }
    fs::remove(m_path + "-shm", ec);
    m_setAside = kept;
    m_opening = Opening::Recovered;
    // A backup is a whole consistent game; the rows of a damaged file may be any part of one.
    if (RestoreFromBackup())
    {
        m_opening = Opening::Restored;
        Log::Errorf("SAVE: {} is damaged ({}); kept as {}, the game goes on from the backup {} of {}", m_path,
                    why, kept, m_restoredFrom, m_restoredWhen);
        rows = m_values;
    }
    else if (rows.empty())
    {
        Log::Errorf("SAVE: {} is not a readable save ({}); kept as {} and starting a new save", m_path, why,
                    kept);
    }
    else
    {
        Log::Errorf("SAVE: {} is damaged ({}); {} readable entries carried over into a new save, the damaged "
                    "file kept as {}",
                    m_path, why, rows.size(), kept);
    }
    m_recoveredRows = static_cast<int>(rows.size());
    NoteWrite();
    for (const auto& [key, value] : rows)
    {
        m_values[key] = value;
        m_pending[key] = value;
    }
    int rc = OpenFile(m_path, false);
    if (rc != SQLITE_OK)
    {
        Close();
        m_reopen = true;
        SetFailure(rc, sqlite3_errstr(rc));
        return;
    }
    Commit();
}

bool SqliteStore::RestoreFromBackup()
{
    auto values = GoodBackup(m_restoredFrom, m_restoredWhen);
    if (!values)
    {
        return false;
    }
    m_values = std::move(*values);
    NoteWrite();
    return true;
}

// Goes by file names alone and opens nothing, so a listed backup may still turn out to be damaged.
std::vector<std::string> SqliteStore::Backups(const std::string& path)
{
    std::vector<std::string> paths;
    for (auto& [number, file] : BackupFiles(path))
    {
        paths.push_back(file);
    }
    return paths;
}

bool SqliteStore::StartBackup()
{
    std::error_code ec;
    // A save whose file has gone (its folder removed under a running game) has nothing to snapshot.
    if (m_backup || m_memoryOnly || !m_db || m_path == ":memory:" || m_opening == Opening::Failed ||
        !fs::exists(m_path, ec))
    {
        return false;
    }
    // The snapshot holds every frame played so far.
    Commit();
    auto files = BackupFiles(m_path);
    m_backupFinal = m_path + ".backup." + std::to_string(files.empty() ? 1 : files.front().first + 1);
    m_backupPart = m_backupFinal + ".part";
    // A .part left by a crash mid-snapshot is an unfinished copy: never one to restore from.
    fs::remove(m_backupPart, ec);
    fs::remove(m_backupPart + "-journal", ec);
    if (sqlite3_open_v2(m_backupPart.c_str(), &m_backupDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) == SQLITE_OK)
    {
        m_backup = sqlite3_backup_init(m_backupDb, "main", m_db, "main");
    }
    if (!m_backup)
    {
        Log::Warningf("SAVE: cannot start a backup into {}: {}", m_backupPart, sqlite3_errmsg(m_backupDb));
        EndBackup(false);
        return false;
    }
    return true;
}

bool SqliteStore::BackupNow()
{
    if (!m_backup && !StartBackup())
    {
        return false;
    }
    std::string target = m_backupFinal;
    StepBackup(-1);
    std::error_code ec;
    // A busy step leaves m_backup set and a failed rename leaves no target, so both give false.
    return !m_backup && fs::exists(target, ec);
}

// Needs a running backup and may end it, so m_backup can be null afterwards. SQLITE_OK means pages
// remain; busy and locked are passing states, and the next call tries again.
void SqliteStore::StepBackup(int pages)
{
    int rc = sqlite3_backup_step(m_backup, pages);
    if (rc == SQLITE_DONE)
    {
        EndBackup(true);
    }
    else if (rc != SQLITE_OK && rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
    {
        Log::Warningf("SAVE: the backup into {} failed: {}", m_backupPart, sqlite3_errstr(rc));
        EndBackup(false);
    }
}

void SqliteStore::EndBackup(bool complete)
{
    int rc = SQLITE_OK;
    if (m_backup)
    {
        rc = sqlite3_backup_finish(m_backup);
        m_backup = nullptr;
    }
    if (complete && rc == SQLITE_OK)
    {
        // A backup is read on its own, without the save's log: kept as a plain rollback-journal file.
        rc = sqlite3_exec(m_backupDb, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    }
    sqlite3_close(m_backupDb);
    m_backupDb = nullptr;
    std::error_code ec;
    if (complete && rc == SQLITE_OK)
    {
        // The rename is the moment the backup exists: before it, only a .part that is never read.
        fs::rename(m_backupPart, m_backupFinal, ec);
        if (ec)
        {
            Log::Warningf("SAVE: cannot keep the backup {}: {}", m_backupFinal, ec.message());
        }
        auto files = BackupFiles(m_path);
        std::string keep = KeptFromBeforeTheRun(files);
        for (size_t i = kBackupsKept; i < files.size(); ++i)
        {
            if (files[i].second != keep)
            {
                fs::remove(files[i].second, ec);
            }
        }
    }
    if (complete && rc != SQLITE_OK)
    {
        Log::Warningf("SAVE: the backup into {} failed: {}", m_backupPart, sqlite3_errstr(rc));
    }
    if (!complete || rc != SQLITE_OK || ec)
    {
        fs::remove(m_backupPart, ec);
    }
    fs::remove(m_backupPart + "-journal", ec);
}

int64_t SqliteStore::ValueSum(const std::string& key, const Value& value)
{
    std::string bytes = key;
    bytes += '\0';
    if (const int* i = std::get_if<int>(&value))
    {
        bytes += "i" + std::to_string(*i);
    }
    else if (const float* f = std::get_if<float>(&value))
    {
        uint32_t bits = 0;
        std::memcpy(&bits, f, sizeof bits);
        bytes += "f" + std::to_string(bits);
    }
    else
    {
        bytes += "s" + std::get<std::string>(value);
    }
    return SaveTransfer::Checksum(bytes);
}

void SqliteStore::CheckValues(bool existed)
{
    if (existed && m_values.empty() && m_badSums.empty() && m_path != ":memory:")
    {
        // A save that holds no game while a backup does is damage, not a new player.
        std::string from, when;
        if (GoodBackup(from, when))
        {
            Close();
            m_heldNoGame = true;
            Recover("it holds no game");
            return;
        }
    }
    if (!m_badSums.empty())
    {
        std::string from, when;
        auto backup = GoodBackup(from, when);
        auto key = m_badSums.front();
        if (m_badSums.size() == 1 && backup && backup->count(key))
        {
            // One damaged value: the rest of the save is newer than any backup and is kept.
            m_values[key] = backup->at(key);
            m_pending[key] = backup->at(key);
            NoteWrite();
            Log::Errorf(
                "SAVE: the value of {} in {} is damaged (its checksum does not match); taken from the "
                "backup {} of {}",
                key, m_path, from, when);
            m_valueNotice = "A damaged value in the save (" + key + ") was taken from the backup of " + when;
        }
        else if (backup)
        {
            Close();
            m_values.clear();
            Recover(std::to_string(m_badSums.size()) + " value(s) fail their checksum");
            return;
        }
        else
        {
            std::string keys;
            for (const auto& bad : m_badSums)
            {
                keys += (keys.empty() ? "" : ", ") + bad;
                m_pending[bad] = std::nullopt;
            }
            Log::Errorf("SAVE: {} value(s) in {} are damaged (their checksums do not match) and no backup "
                        "holds them; reset to their defaults: {}",
                        m_badSums.size(), m_path, keys);
            m_valueNotice = "Damaged values in the save were reset: " + keys;
        }
        m_badSums.clear();
    }
    // Rows of an older game are written again with their checksums.
    for (const auto& key : m_unsummed)
    {
        if (auto it = m_values.find(key); it != m_values.end())
        {
            m_pending[key] = it->second;
        }
    }
    m_unsummed.clear();
    Commit();
}

std::optional<std::map<std::string, MemoryStore::Value>> SqliteStore::GoodBackup(std::string& from,
                                                                                 std::string& when) const
{
    for (const auto& [number, file] : BackupFiles(m_path))
    {
        SqliteStore probe;
        probe.m_path = file;
        bool damaged = false;
        int rc = probe.OpenFile(file, true);
        if (rc == SQLITE_OK)
        {
            rc = probe.Load(damaged);
        }
        probe.Close();
        if (rc == SQLITE_OK && !damaged && probe.m_badSums.empty() && !probe.m_values.empty())
        {
            from = file;
            when = FileTimeText(file);
            return std::move(probe.m_values);
        }
        Log::Warningf("SAVE: the backup {} is not a good one ({}); trying an older one", file,
                      rc != SQLITE_OK            ? sqlite3_errstr(rc)
                      : damaged                  ? "its integrity check failed"
                      : !probe.m_badSums.empty() ? "values fail their checksum"
                                                 : "it holds no game");
    }
    return std::nullopt;
}

std::string SqliteStore::KeptFromBeforeTheRun(const std::vector<std::pair<int, std::string>>& files) const
{
    // A run that plays a wrong game (one that lost its progress unnoticed) must not rotate out every
    // copy of the game it replaced: the newest backup from before this run stays until a backup of
    // this run is itself a day old.
    constexpr int64_t kDay = 86400;
    for (const auto& [number, file] : files)
    {
        int64_t taken = FileTime(file);
        if (taken >= m_runStart + kDay)
        {
            return {};
        }
        if (taken < m_runStart)
        {
            return file;
        }
    }
    return {};
}

int SqliteStore::OpenFile(const std::string& path, bool readOnly, bool asItStands)
{
    int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    int rc = asItStands ? sqlite3_open_v2(ImmutableUri(path).c_str(), &m_db,
                                          SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                        : sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK)
    {
        return rc;
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, 2000);
    // One process owns a save at a time. Exclusive locking keeps the log's index in memory instead of
    // a shared-memory file, so a save on a full disk can still be opened and read.
    sqlite3_exec(m_db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    if (readOnly)
    {
        return SQLITE_OK;
    }
    // WAL with NORMAL sync keeps every committed frame across a crash of the process.
    const char* setup =
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value, sum INTEGER);";
    if ((rc = sqlite3_exec(m_db, setup, nullptr, nullptr, nullptr)) != SQLITE_OK)
    {
        return rc;
    }
    // A save of an older game gains the checksum column; its rows get their sums as they are written.
    if (sqlite3_exec(m_db, "SELECT sum FROM prefs LIMIT 0", nullptr, nullptr, nullptr) != SQLITE_OK &&
        (rc = sqlite3_exec(m_db, "ALTER TABLE prefs ADD COLUMN sum INTEGER", nullptr, nullptr, nullptr)) !=
            SQLITE_OK)
    {
        return rc;
    }
    if ((rc = sqlite3_prepare_v2(
             m_db,
             "INSERT INTO prefs(key, type, value, sum) VALUES(?1, ?2, ?3, ?4) "
             "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value, "
             "sum = excluded.sum",
             -1, &m_upsert, nullptr)) != SQLITE_OK)
    {
        return rc;
    }
    if ((rc = sqlite3_prepare_v2(m_db, "DELETE FROM prefs WHERE key = ?1", -1, &m_delete, nullptr)) !=
        SQLITE_OK)
    {
        return rc;
    }
    if (m_pageLimit > 0)
    {
        LimitPages(m_pageLimit);
    }
    return SQLITE_OK;
}

int SqliteStore::Load(bool& damaged)
{
    damaged = false;
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK)
    {
        sqlite3_finalize(check);
        return rc;
    }
    rc = sqlite3_step(check);
    if (rc == SQLITE_ROW)
    {
        const unsigned char* verdict = sqlite3_column_text(check, 0);
        damaged = !verdict || std::string(reinterpret_cast<const char*>(verdict)) != "ok";
        rc = SQLITE_OK;
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_OK || damaged)
    {
        return rc;
    }
    sqlite3_stmt* q = nullptr;
    // A save of an older game has no checksums yet; one that has no table at all holds no game.
    bool withSum =
        sqlite3_prepare_v2(m_db, "SELECT key, type, value, sum FROM prefs", -1, &q, nullptr) == SQLITE_OK;
    if (!withSum)
    {
        sqlite3_finalize(q);
        q = nullptr;
        rc = sqlite3_prepare_v2(m_db, "SELECT key, type, value FROM prefs", -1, &q, nullptr);
        if (rc != SQLITE_OK)
        {
            sqlite3_finalize(q);
            return (rc & 0xff) == SQLITE_ERROR ? SQLITE_OK : rc;
        }
    }
    RowReader reader;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW)
    {
        reader.Read(q, 0, withSum, m_values);
    }
    sqlite3_finalize(q);
    reader.Report(m_path);
    m_badSums = std::move(reader.badSums);
    m_unsummed = std::move(reader.unsummed);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqliteStore::Close()
{
    // Statements go before the connection, because sqlite3_close refuses while one is alive. The
    // pointers are reset so that Close can be called twice and Commit can see that no file is
    // open.
    sqlite3_finalize(m_upsert);
    m_upsert = nullptr;
    sqlite3_finalize(m_delete);
    m_delete = nullptr;
    // Even a failed open leaves a handle to release.
    sqlite3_close(m_db);
    m_db = nullptr;
}

void SqliteStore::LimitPages(int pages)
{
    m_pageLimit = pages;
    if (m_db)
    {
        std::string pragma = "PRAGMA max_page_count = " + std::to_string(pages);
        sqlite3_exec(m_db, pragma.c_str(), nullptr, nullptr, nullptr);
    }
}

void SqliteStore::SetFailure(int code, const std::string& why)
{
    std::string notice = (code & 0xff) == SQLITE_FULL ? "Progress cannot be saved: disk full"
                                                      : "Progress cannot be saved: " + why;
    // Commit may fail on each frame; comparing the text logs a lasting failure once, and again
    // only when its reason changes.
    if (notice != m_notice)
    {
        m_notice = notice;
        Log::Errorf("SAVE: {} ({}); the changes are kept and written once saving works again", m_notice,
                    m_path);
    }
}

void SqliteStore::ClearFailure()
{
    if (!m_notice.empty())
    {
        m_notice.clear();
        Log::Infof("SAVE: saving works again ({})", m_path);
    }
}

bool SqliteStore::WriteChange(const std::string& key, const Change& change)
{
    sqlite3_stmt* st = change ? m_upsert : m_delete;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (change)
    {
        const Value& value = *change;
        if (const int* i = std::get_if<int>(&value))
        {
            sqlite3_bind_int(st, 2, static_cast<int>(Type::Int));
            sqlite3_bind_int(st, 3, *i);
        }
        else if (const float* f = std::get_if<float>(&value))
        {
            sqlite3_bind_int(st, 2, static_cast<int>(Type::Float));
            sqlite3_bind_double(st, 3, *f);
        }
        else
        {
            const auto& s = std::get<std::string>(value);
            sqlite3_bind_int(st, 2, static_cast<int>(Type::String));
            sqlite3_bind_text(st, 3, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
        sqlite3_bind_int64(st, 4, ValueSum(key, value));
    }
    return sqlite3_step(st) == SQLITE_DONE;
}

bool SqliteStore::Commit()
{
    if (m_pending.empty() && !m_pendingClear)
    {
        return true;
    }
    if (!m_db)
    {
        // Opening the file again is dearer than a commit: try once every so many frames.
        constexpr int kFramesBetweenReopens = 30;
        if (!m_reopen || m_reopenWait-- > 0)
        {
            return false;
        }
        m_reopenWait = kFramesBetweenReopens;
        int rc = OpenFile(m_path, false);
        if (rc != SQLITE_OK)
        {
            Close();
            SetFailure(rc, IsReadOnly(m_path) ? kReadOnlyWhy : sqlite3_errstr(rc));
            return false;
        }
        m_reopen = false;
    }
    bool ok = sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok && m_pendingClear)
    {
        ok = sqlite3_exec(m_db, "DELETE FROM prefs", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    for (auto it = m_pending.begin(); ok && it != m_pending.end(); ++it)
    {
        ok = WriteChange(it->first, it->second);
    }
    ok = ok && sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok)
    {
        int code = sqlite3_extended_errcode(m_db);
        std::string why = (code & 0xff) == SQLITE_IOERR && NearSizeLimit(m_path)
                              ? "the file size limit (ulimit -f) is reached"
                              : sqlite3_errmsg(m_db);
        if (!sqlite3_get_autocommit(m_db))
        {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        // The changes stay pending: the next commit that succeeds writes them all.
        SetFailure(code, why);
        return false;
    }
    m_pending.clear();
    m_pendingClear = false;
    ClearFailure();
    return true;
}

void SqliteStore::DeleteKey(const std::string& key)
{
    MemoryStore::DeleteKey(key);
    if (!m_memoryOnly)
    {
        m_pending[key] = std::nullopt;
    }
}

void SqliteStore::DeleteAll()
{
    MemoryStore::DeleteAll();
    m_pending.clear();
    m_pendingClear = !m_memoryOnly;
}

void SqliteStore::SetInt(const std::string& key, int value)
{
    MemoryStore::SetInt(key, value);
    if (!m_memoryOnly)
    {
        m_pending[key] = Value(value);
    }
}

void SqliteStore::SetFloat(const std::string& key, float value)
{
    MemoryStore::SetFloat(key, value);
    if (!m_memoryOnly)
    {
        m_pending[key] = Value(value);
    }
}

void SqliteStore::SetString(const std::string& key, const std::string& value)
{
    MemoryStore::SetString(key, value);
    if (!m_memoryOnly)
    {
        m_pending[key] = Value(value);
    }
}

void SqliteStore::EndFrame()
{
    // Flushed first, so that this frame's changes are in the file before more pages are copied.
    // They go through the backup's source connection, so SQLite carries them into the running copy
    // without restarting it.
    Flush();
    if (m_backup)
    {
        StepBackup(m_backupPages);
    }
}

void SqliteStore::Flush()
{
    if (m_opening == Opening::Failed || m_memoryOnly)
    {
        return;
    }
    Commit();
}

} // namespace engine
