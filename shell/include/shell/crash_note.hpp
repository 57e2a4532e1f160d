#pragma once
// The crash note: when the program dies of a panic (`shell::panic`), an uncaught exception or
// a fatal signal, "last-panic.txt" in the data folder is replaced by three lines:
// "1.2.1 <pid>", the place of the crash scrambled into hexadecimal, and the message.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/panic.hpp"

namespace shell {

// Installs the hook for all three ways to die: `shell::panic`'s hook (its default report on
// the standard error stream no longer appears), the terminate handler (the previous one is
// kept and never called) and the handlers of SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT,
// which write the note and let the signal kill the process. Call it once, on the main thread,
// before other threads start. Only the calling thread gets the alternate signal stack the
// handlers run on: a stack overflow on any other thread kills the process with no note.
void install_crash_note_hook();

// The hook `shell::panic` runs: writes the note and gives true once the hook is installed;
// false before, when the caller writes the default report.
bool crash_note_hook(std::string_view message, const PanicLocation& where);

// The xorshift64* generator that scrambles a location: each byte is combined by exclusive or
// with the top 8 bits of the generator's next output and written as two lower-case
// hexadecimal digits. Allocates nothing.
class LocationScrambler {
public:
    explicit LocationScrambler(std::uint64_t seed) : state_(seed) {}

    // The top 8 bits of the next output, taken after the state update.
    std::uint8_t next_key() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return std::uint8_t((state_ * 0x2545F4914F6CDD1DULL) >> 56);
    }

    // Writes 2 * text.size() digits to `out`, going on from the bytes scrambled before.
    void scramble(std::string_view text, char* out);

private:
    std::uint64_t state_;
};

// The seed this build scrambles its notes with; a tool that reads notes needs the same.
std::uint64_t crash_note_seed();

// The whole scrambled text of `location`, and back: none when `hex` is not pairs of
// lower-case hexadecimal digits.
std::string scramble_location(std::string_view location, std::uint64_t seed);
std::optional<std::string> unscramble_location(std::string_view hex, std::uint64_t seed);

}  // namespace shell
