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

// Work that must come before anything else reads or changes the shared
// files under the lock: a day close that stopped half-way (a kill, a power
// cut) is finished or undone first, so no sale, edit or refund lands in
// between. Set once when the process starts; it runs each time this process
// takes the lock (the outermost hold), and returns false when it could not
// be done.
using FirstWork = bool (*)();
void setFirstWork(FirstWork work);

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

    // False when the first work could not be done: the sale file and the
    // day files must then not be written, or what is written could be lost
    // or filed twice when that work is done later.
    bool ready() const;
};

} // namespace datalock
