// Dies in the way its argument names, with the crash note hook installed, so that a test can
// read the note it leaves: panic, panic-elsewhere, panic-lines, panic-over-leftover (a FIFO left
// where its note's temporary goes), throw, throw-string, throw-int, abort, segfault, overflow.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "shell/crash_note.hpp"
#include "shell/data_folder.hpp"
#include "shell/panic.hpp"
#include "test_app.hpp"

namespace {

int* volatile nowhere = nullptr;
volatile unsigned depth_limit = ~0u;

// Deep enough to overflow any stack: each frame keeps a buffer the compiler cannot drop.
unsigned recurse(unsigned depth) {
    volatile char frame[1024];
    frame[0] = char(depth);
    if (depth == depth_limit) return frame[0];
    return recurse(depth + 1) + unsigned(frame[0]);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    shell::testing::test_app();
    shell::install_crash_note_hook();
    const std::string_view how = argv[1];
    if (how == "panic") shell::panic("the timeline lost track " + std::to_string(42));
    if (how == "panic-elsewhere") shell::panic("the timeline lost track 42");
    if (how == "panic-lines") shell::panic("first line\nsecond line");
    if (how == "panic-over-leftover") {
        const std::string leftover = (*shell::data_dir() / "last-panic.txt.").string() + std::to_string(::getpid()) + ".tmp";
        if (::mkfifo(leftover.c_str(), 0600) != 0) return 4;
        shell::panic("the timeline lost track 42");
    }
    if (how == "throw") throw std::runtime_error("the render graph has a cycle");
    if (how == "throw-string") throw std::string("an owned text");
    if (how == "throw-int") throw 7;
    if (how == "abort") std::abort();
    if (how == "segfault") *nowhere = 1;
    if (how == "overflow") return int(recurse(0));
    return 3;
}
