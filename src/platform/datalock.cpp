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

Hold::Hold()
{
    holders.lock();
    if (depth++ == 0) lockFd = openLockFile();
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

} // namespace datalock
