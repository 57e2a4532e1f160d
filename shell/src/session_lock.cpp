/*
 * Marks a session folder as in use with an exclusive flock on a file inside it; the lock lasts
 * while the returned descriptor stays open.
 */
#include "session_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace shell {

int lock_session(const std::filesystem::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) return -1;
    // Opened relative to the folder's descriptor, so a folder renamed meanwhile is still the one
    // locked.
    const int fd = ::openat(dir, kSessionLockName, O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    ::close(dir);
    if (fd < 0) return -1;
    int locked = 0;
    // Gives up at once when another holder has the lock; only an interrupting signal causes a
    // retry.
    while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace shell
