#include "crash_note_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include "shell/app_info.hpp"
#include "shell/crash_note.hpp"
#include "write_fully.hpp"

namespace shell {

namespace {

constexpr std::string_view kNoteName = "/last-panic.txt";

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

// `value` in decimal, at the end of `buffer`.
std::string_view decimal(unsigned long value, std::array<char, 24>& buffer) {
    std::size_t at = buffer.size();
    do {
        buffer[--at] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return {buffer.data() + at, buffer.size() - at};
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
    std::array<char, kNoteFolderCapacity + kNoteName.size() + 1> path{};
    folder.copy(path.data(), folder.size());
    make_folders(path.data(), folder.size());
    kNoteName.copy(path.data() + folder.size(), kNoteName.size());

    const int fd = ::open(path.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return;
    std::array<char, 24> pid_digits;
    (void)(write_fully(fd, VERSION) && write_fully(fd, " ") &&
           write_fully(fd, decimal(static_cast<unsigned long>(::getpid()), pid_digits)) && write_fully(fd, "\n") &&
           write_scrambled(fd, location) && write_fully(fd, "\n") && write_fully(fd, message) &&
           write_fully(fd, "\n"));
    ::close(fd);
}

}  // namespace shell
