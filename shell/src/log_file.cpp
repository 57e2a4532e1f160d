#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>

#include "shell/data_folder.hpp"
#include "shell/log_sink.hpp"

namespace shell {

namespace {

// Larger than this at start, "app.log" becomes "app.1.log".
constexpr std::uintmax_t kRotateAbove = 1048576;

}  // namespace

int open_log_file_in(const std::filesystem::path& logs) {
    std::error_code failed;
    std::filesystem::create_directories(logs, failed);
    if (failed) return -1;
    const std::filesystem::path log = logs / "app.log";
    struct stat st {};
    if (::stat(log.c_str(), &st) == 0 && std::uintmax_t(st.st_size) > kRotateAbove) {
        (void)::rename(log.c_str(), (logs / "app.1.log").c_str());  // kept growing when it fails
    }
    // Not blocking, so that a FIFO there cannot hold start-up while it waits for a reader.
    const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void open_log_file() { log_sink().open_file(logs_dir()); }

}  // namespace shell
