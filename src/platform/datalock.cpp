#include "platform/datalock.h"

#include "platform/textfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace datalock {

namespace {

// fcntl locks belong to the process, and closing any descriptor of the
// file drops them: one descriptor, counted holds.
std::recursive_mutex holders;
int depth = 0;
int lockFd = -1;
FirstWork firstWork = nullptr;
bool firstWorkDone = true;

int openLockFile()
{
    const QByteArray path = QFile::encodeName(textfile::dataPath(QStringLiteral("register.lock")));
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;   // the whole file
    while (::fcntl(fd, F_SETLKW, &fl) != 0) {
        if (errno == EINTR) continue;
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

void setFirstWork(FirstWork work)
{
    const std::lock_guard<std::recursive_mutex> guard(holders);
    firstWork = work;
}

Hold::Hold()
{
    holders.lock();
    if (depth++ == 0) {
        lockFd = openLockFile();
        // Holds the work takes itself are inner ones: it runs once.
        firstWorkDone = firstWork == nullptr || firstWork();
    }
}

Hold::~Hold()
{
    if (--depth == 0 && lockFd >= 0) {
        struct flock fl {};
        fl.l_type = F_UNLCK;
        fl.l_whence = SEEK_SET;
        ::fcntl(lockFd, F_SETLK, &fl);
        ::close(lockFd);
        lockFd = -1;
    }
    holders.unlock();
}

bool Hold::locked() const { return lockFd >= 0; }

bool Hold::ready() const { return firstWorkDone; }

} // namespace datalock
