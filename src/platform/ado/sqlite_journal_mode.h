#pragma once
// Keeps an SQLite connection in the journal mode that its driver options choose: the rollback
// journal TRUNCATE, whose idle connection holds no lock (see the driver options). SQLite takes
// the mode from the file: when another program holds the shop open in WAL mode as the editor
// connects, or a statement switches it (an imported "PRAGMA journal_mode=WAL"), the connection
// runs in WAL. It is set back as soon as no other program holds the file: leaving WAL needs the
// file to itself, and an attempt while another holds it would wait out the lock wait.
#include <string>

#include "platform/ado/odbc_handle.h"

namespace platform::ado {

class SqliteJournalMode {
public:
    // After connecting, and after a statement that may have changed the session: reads the
    // mode, and sets the rollback journal again when another mode holds and no other program
    // holds the file.
    void Check(const OdbcHandle& connection);
    // Before a statement: while another mode holds, sets the rollback journal once no other
    // program holds the file. Costs nothing while the mode is the rollback journal.
    void RestoreWhenFree(const OdbcHandle& connection);

private:
    bool wrongMode_ = false;
    std::string file_;
};

// True when a process other than this one holds a lock on file or on its shared-memory file
// ("-shm", which every connection in WAL mode locks while it is open), as /proc/locks lists them.
// Reads no file of the database: opening and closing one would drop this process's locks on it.
bool OtherProcessLocks(const std::string& file);

}  // namespace platform::ado
