// The helper program's entry: standard streams made safe, then the helper.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "evalbox/helper.hpp"

int main(int argc, char** argv) {
    // A closed standard stream reads as the null device, and writing to a pipe the
    // editor has closed is an error rather than a signal.
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            int null_fd = ::open("/dev/null", O_RDWR);
            if (null_fd >= 0 && null_fd != fd) {
                ::dup2(null_fd, fd);
                ::close(null_fd);
            }
        }
    }
    ::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return evalbox::helper_main(args);
}
