#include "crash_signal.hpp"

#include <fcntl.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "crash_note_file.hpp"
#include "platform/hex.hpp"

// Everything below runs in a signal handler: no allocation, no locks, no stdio.

namespace shell {

namespace {

struct FatalSignal {
    int number;
    std::string_view message;
};

constexpr FatalSignal kFatalSignals[] = {
    {SIGSEGV, "fatal signal SIGSEGV"}, {SIGBUS, "fatal signal SIGBUS"},   {SIGFPE, "fatal signal SIGFPE"},
    {SIGILL, "fatal signal SIGILL"},   {SIGABRT, "fatal signal SIGABRT"},
};

// Big enough for the handler's buffers and the kernel's signal frame.
alignas(64) char alternate_stack[1 << 16];

std::array<char, kNoteFolderCapacity> note_folder;
std::size_t note_folder_size = 0;
bool (*panic_note_written)() = nullptr;

// The longest module path a location names in full.
constexpr std::size_t kModuleCapacity = 4096;

struct Reader {
    std::string_view rest;
    // The hexadecimal number up to `end`, which is consumed.
    bool hex(char end, std::uintptr_t& value) {
        value = 0;
        std::size_t i = 0;
        for (; i < rest.size() && rest[i] != end; ++i) {
            const int digit = platform::lower_hex_digit(rest[i]);
            if (digit < 0) return false;
            value = value << 4 | std::uintptr_t(digit);
        }
        if (i == 0 || i == rest.size()) return false;
        rest.remove_prefix(i + 1);
        return true;
    }
    // Consumes a field and the spaces after it.
    void skip_field() {
        const std::size_t space = std::min(rest.find(' '), rest.size());
        rest.remove_prefix(space);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    }
};

// A line of /proc/self/maps ("start-end perms offset dev inode path"): when its range holds
// `address`, the mapped file's path (empty for none) and the address's offset in that file.
bool holds(std::string_view line, std::uintptr_t address, std::string_view& module, std::uintptr_t& offset) {
    Reader reader{line};
    std::uintptr_t start = 0, end = 0, file_offset = 0;
    if (!reader.hex('-', start) || !reader.hex(' ', end) || address < start || address >= end) return false;
    reader.skip_field();  // permissions
    if (!reader.hex(' ', file_offset)) return false;
    reader.skip_field();  // device
    reader.skip_field();  // inode
    module = reader.rest;
    offset = file_offset + (address - start);
    return true;
}

// "<module path>:<offset in its file>:0" for a code address, the same for the same place in
// every run whatever the address layout; "?" and the address itself when no mapped file holds
// it. Written to `out`, which holds kModuleCapacity + 32 bytes; the length.
std::size_t code_location(std::uintptr_t address, char* out) {
    std::string_view module = "?";
    std::uintptr_t offset = address;
    std::array<char, kModuleCapacity + 256> buffer;
    const int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    std::size_t have = 0;
    bool found = false;
    bool skipping = false;  // the rest of a line longer than the buffer
    while (fd >= 0 && !found) {
        const ssize_t n = ::read(fd, buffer.data() + have, buffer.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        have += std::size_t(n);
        std::size_t start = 0;
        for (;;) {
            const auto end = static_cast<const char*>(std::memchr(buffer.data() + start, '\n', have - start));
            if (end == nullptr) break;
            const std::string_view line(buffer.data() + start, std::size_t(end - (buffer.data() + start)));
            found = !skipping && holds(line, address, module, offset);
            skipping = false;
            if (found) break;
            start = std::size_t(end - buffer.data()) + 1;
        }
        if (found) break;
        std::memmove(buffer.data(), buffer.data() + start, have - start);
        have -= start;
        if (have == buffer.size()) {
            have = 0;
            skipping = true;
        }
    }
    if (!found || module.empty()) module = "?";
    if (fd >= 0) ::close(fd);
    const std::size_t module_size = std::min(module.size(), kModuleCapacity);
    std::memcpy(out, module.data(), module_size);
    std::size_t size = module_size;
    out[size++] = ':';
    size += put_decimal(offset, out + size);
    out[size++] = ':';
    out[size++] = '0';
    return size;
}

void on_fatal_signal(int number, siginfo_t*, void* context) {
    const bool already_noted = number == SIGABRT && panic_note_written != nullptr && panic_note_written();
    if (!already_noted && note_folder_size != 0) {
        const auto ip = std::uintptr_t(static_cast<const ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
        std::array<char, kModuleCapacity + 32> location;
        const std::size_t size = code_location(ip, location.data());
        std::string_view message = "fatal signal";
        for (const FatalSignal& fatal : kFatalSignals) {
            if (fatal.number == number) message = fatal.message;
        }
        write_crash_note_file({note_folder.data(), note_folder_size}, {location.data(), size}, message);
    }
    // The handler was reset to the default on entry: once this returns, the signal kills.
    (void)::raise(number);
}

}  // namespace

void install_fatal_signal_handlers(std::string_view folder, bool (*note_written)()) {
    note_folder_size = folder.size() <= note_folder.size() ? folder.copy(note_folder.data(), folder.size()) : 0;
    panic_note_written = note_written;

    stack_t stack{};
    stack.ss_sp = alternate_stack;
    stack.ss_size = sizeof alternate_stack;
    (void)::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_sigaction = on_fatal_signal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const FatalSignal& fatal : kFatalSignals) (void)::sigaction(fatal.number, &action, nullptr);
}

}  // namespace shell
