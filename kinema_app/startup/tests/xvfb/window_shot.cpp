// window_shot <title> <picture.png> [seconds]: waits until the X display shows a window
// named <title> with something drawn in it (at most [seconds], 30 by default) and saves
// what the display shows of it as a PNG file. Exit status 0 when saved, 1 otherwise.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "x_grab.hpp"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <title> <picture.png> [seconds]\n", argv[0]);
        return 1;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(argc > 3 ? std::atoi(argv[3]) : 30);
    std::optional<shell::testing::XPicture> shown;
    while (std::chrono::steady_clock::now() < deadline) {
        shown = shell::testing::grab_x_window(argv[1]);
        if (shown && !shown->blank()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    if (!shown) {
        std::fprintf(stderr, "no window named '%s' appeared\n", argv[1]);
        return 1;
    }
    if (!shell::testing::save_x_picture(*shown, argv[2])) {
        std::fprintf(stderr, "could not write %s\n", argv[2]);
        return 1;
    }
    if (shown->blank()) std::fprintf(stderr, "the window shows nothing but one colour\n");
    return shown->blank() ? 1 : 0;
}
