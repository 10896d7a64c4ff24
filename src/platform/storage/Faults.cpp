/*
 * Simulates a full or read-only disk through two global switches. Plain file code asks Refuse and
 * ReadOnly; databases are opened on a SQLite file system that wraps the default one. Each wrapped
 * file carries the real file behind it, and calls are passed on to that, apart from the few that
 * consult the switches. The switches are read at each call, so a change reaches databases already
 * open on this file system.
 */
#include "platform/storage/Faults.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <string>

namespace korvo::StorageFaults {
namespace {

// Empty means no limit; 0 means the disk is full.
std::optional<int> writesLeft;
bool readOnly = false;

// An empty optional does not equal 0, so without a limit this is false.
bool Full() { return writesLeft == 0; }

/// A database's file on the faulty disk: the real one lies right behind it, in the same allocation.
struct FaultyFile {
  // Must stay the first member: SQLite hands back a sqlite3_file pointer, which is cast to the
  // whole struct.
  sqlite3_file base;
  const char* path;  ///< SQLite keeps a database's name until it closes the file
};

// Null asks for SQLite's default file system, which stays the real one because the faulty one is
// not registered as default.
sqlite3_vfs* Real() { return sqlite3_vfs_find(nullptr); }

// The real file starts right after the wrapper, in memory that SQLite allocates by the szOsFile
// set in Disk.
sqlite3_file* Inner(sqlite3_file* file) {
  return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(FaultyFile));
}

/// The size of a file, or empty when there is none.
std::optional<off_t> SizeOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return status.st_size;
}

/// The shared memory beside the write-ahead log is a file too, which a read-only folder cannot give and a
/// full disk cannot grow. Like the real file system, the full disk still makes the empty file.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
  sqlite3_file* inner = Inner(file);
  if (!readOnly && !Full()) return inner->pMethods->xShmMap(inner, region, size, extend, memory);
  std::string shm = std::string(reinterpret_cast<FaultyFile*>(file)->path) + "-shm";
  std::optional<off_t> had = SizeOf(shm);
  if (readOnly && !had) return SQLITE_CANTOPEN;
  if (readOnly || *had >= static_cast<off_t>(region + 1) * size)
    return inner->pMethods->xShmMap(inner, region, size, extend, memory);
  // Extend is passed as 0, so the file does not grow. The real system may then answer OK with no
  // memory, which has to become an error for a caller that asked to extend. Region 1 of 32768
  // bytes needs 65536, so a file of 32768 ends here.
  int result = inner->pMethods->xShmMap(inner, region, size, 0, memory);
  return result == SQLITE_OK && extend ? SQLITE_IOERR_SHMSIZE : result;
}

// The entries are matched by position, so their order must be that of sqlite3_io_methods; version
// 3 covers everything up to the fetch pair. Each passes the inner file, because the real methods
// expect their own struct and not the wrapper.
const sqlite3_io_methods kMethods = {
    3,
    [](sqlite3_file* file) {
      sqlite3_file* inner = Inner(file);
      return inner->pMethods ? inner->pMethods->xClose(inner) : SQLITE_OK;
    },
    [](sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
      return Inner(file)->pMethods->xRead(Inner(file), into, amount, offset);
    },
    [](sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset) {
      // Looks at the count without using it up; only Refuse lowers it.
      if (Full()) return SQLITE_FULL;
      return Inner(file)->pMethods->xWrite(Inner(file), from, amount, offset);
    },
    [](sqlite3_file* file, sqlite3_int64 size) {
      return Inner(file)->pMethods->xTruncate(Inner(file), size);
    },
    [](sqlite3_file* file, int flags) { return Inner(file)->pMethods->xSync(Inner(file), flags); },
    [](sqlite3_file* file, sqlite3_int64* size) {
      return Inner(file)->pMethods->xFileSize(Inner(file), size);
    },
    [](sqlite3_file* file, int level) { return Inner(file)->pMethods->xLock(Inner(file), level); },
    [](sqlite3_file* file, int level) { return Inner(file)->pMethods->xUnlock(Inner(file), level); },
    [](sqlite3_file* file, int* reserved) {
      return Inner(file)->pMethods->xCheckReservedLock(Inner(file), reserved);
    },
    [](sqlite3_file* file, int operation, void* argument) {
      return Inner(file)->pMethods->xFileControl(Inner(file), operation, argument);
    },
    [](sqlite3_file* file) { return Inner(file)->pMethods->xSectorSize(Inner(file)); },
    [](sqlite3_file* file) { return Inner(file)->pMethods->xDeviceCharacteristics(Inner(file)); },
    ShmMap,
    [](sqlite3_file* file, int offset, int count, int flags) {
      return Inner(file)->pMethods->xShmLock(Inner(file), offset, count, flags);
    },
    [](sqlite3_file* file) { Inner(file)->pMethods->xShmBarrier(Inner(file)); },
    [](sqlite3_file* file, int remove) { return Inner(file)->pMethods->xShmUnmap(Inner(file), remove); },
    [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** memory) {
      return Inner(file)->pMethods->xFetch(Inner(file), offset, amount, memory);
    },
    [](sqlite3_file* file, sqlite3_int64 offset, void* memory) {
      return Inner(file)->pMethods->xUnfetch(Inner(file), offset, memory);
    },
};

/// A read-only folder opens what it has for reading only, and makes nothing new.
int Open(sqlite3_vfs*, const char* path, sqlite3_file* file, int flags, int* outFlags) {
  auto* mine = reinterpret_cast<FaultyFile*>(file);
  // SQLite calls xClose after an open whenever the methods are set, even if the open failed. They
  // stay null until there is a real file to close.
  mine->base.pMethods = nullptr;
  mine->path = path;
  // A temporary file has no path and is opened as usual, even while read-only.
  if (readOnly && path) {
    if (!SizeOf(path)) return SQLITE_CANTOPEN;
    // The create flag has to go as well, since SQLite allows it only together with read-write. The
    // real system reports the flags it used through outFlags, which tells SQLite that the database
    // cannot be written.
    if (flags & SQLITE_OPEN_READWRITE)
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  sqlite3_file* inner = Inner(file);
  inner->pMethods = nullptr;
  int result = Real()->xOpen(Real(), path, inner, flags, outFlags);
  // Depends on the inner methods and not on the result, so a failed open that left something to
  // close is still closed.
  if (inner->pMethods) mine->base.pMethods = &kMethods;
  return result;
}

// Built and registered on first use. SQLite keeps the pointer, so the struct is static and lives
// as long as the program.
sqlite3_vfs* Disk() {
  static sqlite3_vfs* disk = [] {
    static sqlite3_vfs made{};
    // Version 2 adds xCurrentTimeInt64, set below, but not the system call hooks of version 3.
    made.iVersion = 2;
    // Room for the wrapper and the real file in one block; with less, Inner would point past the
    // end.
    made.szOsFile = static_cast<int>(sizeof(FaultyFile)) + Real()->szOsFile;
    made.mxPathname = Real()->mxPathname;
    made.zName = "korvo-faulty-disk";
    made.xOpen = Open;
    made.xDelete = [](sqlite3_vfs*, const char* path, int sync) {
      // Only the read-only switch matters here, as a full disk can still delete.
      return readOnly ? SQLITE_IOERR_DELETE : Real()->xDelete(Real(), path, sync);
    };
    made.xAccess = [](sqlite3_vfs*, const char* path, int flags, int* result) {
      return Real()->xAccess(Real(), path, flags, result);
    };
    made.xFullPathname = [](sqlite3_vfs*, const char* path, int size, char* into) {
      return Real()->xFullPathname(Real(), path, size, into);
    };
    made.xDlOpen = [](sqlite3_vfs*, const char* path) { return Real()->xDlOpen(Real(), path); };
    made.xDlError = [](sqlite3_vfs*, int size, char* into) { Real()->xDlError(Real(), size, into); };
    made.xDlSym = [](sqlite3_vfs*, void* library, const char* name) {
      return Real()->xDlSym(Real(), library, name);
    };
    made.xDlClose = [](sqlite3_vfs*, void* library) { Real()->xDlClose(Real(), library); };
    made.xRandomness = [](sqlite3_vfs*, int size, char* into) {
      return Real()->xRandomness(Real(), size, into);
    };
    made.xSleep = [](sqlite3_vfs*, int microseconds) { return Real()->xSleep(Real(), microseconds); };
    made.xCurrentTime = [](sqlite3_vfs*, double* now) { return Real()->xCurrentTime(Real(), now); };
    made.xGetLastError = [](sqlite3_vfs*, int size, char* into) {
      return Real()->xGetLastError(Real(), size, into);
    };
    made.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* now) {
      return Real()->xCurrentTimeInt64(Real(), now);
    };
    // The 0 keeps it from becoming the default. Otherwise Real would find this one, and each call
    // would lead back to itself.
    sqlite3_vfs_register(&made, 0);
    return &made;
  }();
  return disk;
}

}  // namespace

void FillAfter(std::optional<int> writes) { writesLeft = writes; }

// After FillAfter(2) two calls return false, taking the count to 1 and then 0; from the third on
// the answer is true, and the count stays at 0.
bool Refuse() {
  if (!writesLeft) return false;
  if (*writesLeft == 0) return true;
  --*writesLeft;
  return false;
}

void MakeReadOnly(bool on) { readOnly = on; }

bool ReadOnly() { return readOnly; }

// Null makes sqlite3_open_v2 take the default file system. The choice is made at opening, so a
// database opened before a fault was set stays on the real disk.
const char* FaultyDisk() {
  if (!writesLeft && !readOnly) return nullptr;
  return Disk()->zName;
}

}  // namespace korvo::StorageFaults
