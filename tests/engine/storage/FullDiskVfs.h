/*
 * Wraps SQLite's default file layer: the constructor registers a copy of it whose Open puts a
 * small header in front of the base layer's own file, and calls on an open file are handed on to
 * that inner file. Write is the exception, as it answers SQLITE_FULL while the flag is set. A
 * database picks its layer when it is opened, so the object must exist before the store under test
 * opens, while SetFull also works on files already open.
 */
#pragma once
// A file layer over SQLite's default one whose writes fail as on a full disk while Full() is set:
// the full-disk paths run on every machine, without mounting a small disk.
#include <sqlite3.h>

namespace storagetest {

// SQLite calls the layer through plain function pointers, so its state is static. Keep one object
// at a time: a second would find s_vfs as the default and take it for its own base.
class FullDiskVfs
{
  public:
    // Becomes SQLite's default file layer for as long as the object lives.
    FullDiskVfs()
    {
        s_base = sqlite3_vfs_find(nullptr);
        s_vfs = *s_base;
        s_vfs.zName = "lapmerge-fulldisk";
        // SQLite allocates szOsFile bytes for each open file. The sum covers the File header and
        // the base layer's file object behind it; with less, the base Open would write past the
        // block.
        s_vfs.szOsFile = static_cast<int>(sizeof(File)) + s_base->szOsFile;
        s_vfs.xOpen = Open;
        sqlite3_vfs_register(&s_vfs, 1);
    }
    ~FullDiskVfs()
    {
        sqlite3_vfs_unregister(&s_vfs);
        // Registering the base layer again with 1 makes it the default once more for databases
        // opened later.
        sqlite3_vfs_register(s_base, 1);
        // The flag is static, so it would otherwise still be set for the next object.
        s_full = false;
    }
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    static void SetFull(bool full) { s_full = full; }

  private:
    struct File
    {
        // Must stay the first member: SQLite holds a sqlite3_file pointer, which Open and Real
        // cast to File.
        sqlite3_file base;
        sqlite3_file* real;
    };
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
    {
        auto* f = reinterpret_cast<File*>(file);
        // The inner file lies right behind the header in the same block, so it needs no allocation
        // or release of its own.
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        int rc = s_base->xOpen(s_base, name, f->real, flags, outFlags);
        // Without methods SQLite does not close the file.
        f->base.pMethods = f->real->pMethods ? &s_methods : nullptr;
        return rc;
    }
    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at)
    {
        return Real(f)->pMethods->xRead(Real(f), p, n, at);
    }
    static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at)
    {
        // A refused write leaves the file untouched. Reads, truncation and syncs go on working
        // while the disk counts as full.
        return s_full ? SQLITE_FULL : Real(f)->pMethods->xWrite(Real(f), p, n, at);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size)
    {
        return Real(f)->pMethods->xTruncate(Real(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size)
    {
        return Real(f)->pMethods->xFileSize(Real(f), size);
    }
    static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out)
    {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg)
    {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f)
    {
        return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    }
    // Write-ahead logging needs the shared-memory calls. They do not pass through Write, so the
    // flag does not affect them.
    static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
    {
        return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags)
    {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag)
    {
        return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
    }

    // Version 2 of the methods: no memory-mapped reads, so every read goes through Read.
    static inline sqlite3_io_methods s_methods = {2,
                                                  Close,
                                                  Read,
                                                  Write,
                                                  Truncate,
                                                  Sync,
                                                  FileSize,
                                                  Lock,
                                                  Unlock,
                                                  CheckReservedLock,
                                                  FileControl,
                                                  SectorSize,
                                                  DeviceCharacteristics,
                                                  ShmMap,
                                                  ShmLock,
                                                  ShmBarrier,
                                                  ShmUnmap,
                                                  nullptr,
                                                  nullptr};
    static inline sqlite3_vfs* s_base = nullptr;
    static inline sqlite3_vfs s_vfs = {};
    static inline bool s_full = false;
};

} // namespace storagetest
