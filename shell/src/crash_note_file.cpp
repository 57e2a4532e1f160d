#include "crash_note_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>

#include "shell/app_info.hpp"
#include "shell/crash_note.hpp"
#include "write_fully.hpp"

namespace shell {

namespace {

constexpr std::string_view kNoteName = "/last-panic.txt";
constexpr std::string_view kTemporaryEnd = ".tmp";
// The note's temporary, "<note>.<pid>.tmp": the note's name, a dot, the digits and the end.
constexpr std::size_t kPathCapacity = kNoteFolderCapacity + kNoteName.size() + 1 + kDecimalCapacity +
                                      kTemporaryEnd.size() + 1;

// Taken by the first thread that writes a note: a second thread crashing meanwhile leaves the
// first one's note whole. Never given back, as the process is ending.
std::atomic_flag note_taken = ATOMIC_FLAG_INIT;

// Opens a new file at `path`, replacing a leftover (of an earlier process that had this pid);
// never follows a link nor waits on a FIFO.
int open_temporary(const char* path) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(path, kFlags, 0666);
    if (fd < 0 && errno == EEXIST && ::unlink(path) == 0) fd = ::open(path, kFlags, 0666);
    return fd;
}

// Makes every folder of the NUL-terminated absolute `path`, from the top.
void make_folders(char* path, std::size_t size) {
    for (std::size_t i = 1; i < size; ++i) {
        if (path[i] != '/') continue;
        path[i] = '\0';
        (void)::mkdir(path, 0777);
        path[i] = '/';
    }
    (void)::mkdir(path, 0777);
}

bool write_scrambled(int fd, std::string_view location) {
    LocationScrambler scrambler(crash_note_seed());
    std::array<char, 512> hex;
    while (!location.empty()) {
        const std::string_view piece = location.substr(0, hex.size() / 2);
        scrambler.scramble(piece, hex.data());
        if (!write_fully(fd, {hex.data(), 2 * piece.size()})) return false;
        location.remove_prefix(piece.size());
    }
    return true;
}

}  // namespace

void write_crash_note_file(std::string_view folder, std::string_view location, std::string_view message) {
    if (folder.empty() || folder.size() > kNoteFolderCapacity) return;
    if (note_taken.test_and_set(std::memory_order_acq_rel)) return;
    std::array<char, kPathCapacity> note{};
    folder.copy(note.data(), folder.size());
    make_folders(note.data(), folder.size());
    kNoteName.copy(note.data() + folder.size(), kNoteName.size());
    const std::size_t note_size = folder.size() + kNoteName.size();

    std::array<char, kDecimalCapacity> pid;
    const std::size_t pid_size = put_decimal(static_cast<std::uintptr_t>(::getpid()), pid.data());
    std::array<char, kPathCapacity> temporary = note;
    std::size_t at = note_size;
    temporary[at++] = '.';
    for (std::size_t i = 0; i < pid_size; ++i) temporary[at++] = pid[i];
    kTemporaryEnd.copy(temporary.data() + at, kTemporaryEnd.size());

    const int fd = open_temporary(temporary.data());
    if (fd < 0) return;
    const bool written = write_fully(fd, VERSION) && write_fully(fd, " ") && write_fully(fd, {pid.data(), pid_size}) &&
                         write_fully(fd, "\n") && write_scrambled(fd, location) && write_fully(fd, "\n") &&
                         write_fully(fd, message) && write_fully(fd, "\n");
    (void)::fsync(fd);  // a file system that cannot flush still gets the note
    ::close(fd);
    if (!written || ::rename(temporary.data(), note.data()) != 0) (void)::unlink(temporary.data());
}

}  // namespace shell
