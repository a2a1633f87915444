/*
 * Keeps an SQLite connection in the TRUNCATE rollback journal. Check reads the mode and remembers
 * the database file. RestoreWhenFree then switches the mode back once /proc/locks shows no other
 * process locking that file or its "-shm" file. While wrongMode_ is false, RestoreWhenFree returns
 * at once.
 */
#include "platform/ado/sqlite_journal_mode.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/ado/sqlite_pragma.h"

namespace platform::ado {

namespace {

constexpr const char* kRollbackJournal = "truncate";

// "major:minor:inode" as /proc/locks names a file (major and minor in hexadecimal).
std::string LockedFileName(const struct stat& file) {
    // For example, device 8:1 and inode 5678 give "8:1:5678": major and minor in hexadecimal, the
    // inode in decimal.
    std::ostringstream name;
    name << std::hex << major(file.st_dev) << ':' << minor(file.st_dev) << ':' << std::dec
         << file.st_ino;
    return name.str();
}

// Whether a /proc/locks device field names the same file: the kernel pads major and minor to
// two hexadecimal digits.
bool SameLockedFile(const std::string& field, const std::string& name) {
    unsigned major = 0;
    unsigned minor = 0;
    unsigned long long inode = 0;
    char end = 0;
    // Exactly three conversions are required, so a field with text after the inode is rejected. A
    // field of "08:01:5678" parses to 8, 1 and 5678 and is rebuilt as "8:1:5678", which then
    // matches the unpadded name.
    if (std::sscanf(field.c_str(), "%x:%x:%llu%c", &major, &minor, &inode, &end) != 3) {
        return false;
    }
    std::ostringstream normal;
    normal << std::hex << major << ':' << minor << ':' << std::dec << inode;
    return normal.str() == name;
}

}  // namespace

bool OtherProcessLocks(const std::string& file) {
    std::vector<std::string> names;
    // A missing "-shm" file, as when the database is not in WAL, only adds no name.
    for (const std::string& path : {file, file + "-shm"}) {
        struct stat status {};
        if (stat(path.c_str(), &status) == 0) {
            names.push_back(LockedFileName(status));
        }
    }
    std::ifstream locks("/proc/locks");
    const std::string self = std::to_string(getpid());
    for (std::string line; std::getline(locks, line);) {
        // "1: POSIX  ADVISORY  READ 1234 08:01:5678 128 128", a waiter with "->" after the number.
        std::istringstream fields(line);
        std::string number, kind, advisory, access, pid, device;
        fields >> number >> kind;
        // A waiting lock has "->" after the number, so the lock kind is read one field later.
        if (kind == "->") {
            fields >> kind;
        }
        fields >> advisory >> access >> pid >> device;
        for (const std::string& name : names) {
            // This process's own locks are skipped; otherwise its own open connection would always
            // count as another holder.
            if (pid != self && SameLockedFile(device, name)) {
                return true;
            }
        }
    }
    return false;
}

void SqliteJournalMode::Check(const OdbcHandle& connection) {
    if (file_.empty()) {
        file_ = SqliteDatabaseFile(connection);
    }
    wrongMode_ = SqlitePragmaText(connection, "PRAGMA journal_mode") != kRollbackJournal;
    RestoreWhenFree(connection);
}

void SqliteJournalMode::RestoreWhenFree(const OdbcHandle& connection) {
    // Without a known file, as for an in-memory database, the mode is never switched back.
    if (!wrongMode_ || file_.empty() || OtherProcessLocks(file_)) {
        return;
    }
    wrongMode_ = SqlitePragmaText(connection, "PRAGMA journal_mode=TRUNCATE") != kRollbackJournal;
}

}  // namespace platform::ado
