#pragma once
// The data folder's lock. Registers (and kitchen screens) may share one
// data folder; whatever reads a shared file and then changes it (a sale
// appended, the day close, the stock-count save) holds this lock, so two
// registers never interleave those steps. It is an advisory lock (fcntl)
// on data/register.lock, which local disks and network shares with
// locking support honour; a process that dies lets go of it.
//
// A hold taken inside another hold of the same process (a step that
// locks, called by work that already locks) waits for nothing: only the
// outermost hold locks and unlocks the file.

namespace datalock {

class Hold {
public:
    // Waits until no other process holds the lock. When the lock file
    // cannot be opened (no data folder yet, a folder that refuses new
    // files) the work goes on unlocked: it then fails or succeeds on its
    // own files as before.
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    // Whether the file lock is held (false when it could not be taken).
    bool locked() const;
};

} // namespace datalock
