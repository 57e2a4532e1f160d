/*
 * Keeps a shared count of allocated bytes within a limit, and reports a failed allocation before
 * ending the process.
 */
#include "evalbox/budget.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace evalbox {

bool budget_reserve(std::uint64_t n) {
    std::uint64_t current = allocated_bytes.load(std::memory_order_relaxed);
    for (;;) {
        std::uint64_t total = current + n;
        // A sum that wraps past 64 bits comes out smaller than `current` and is refused too.
        if (total < current || total > memory_limit) return false;
        // On failure this loads the present count into `current`, so the next round checks the
        // limit afresh.
        if (allocated_bytes.compare_exchange_weak(current, total, std::memory_order_relaxed)) return true;
    }
}

void budget_give_back(std::uint64_t n) { allocated_bytes.fetch_sub(n, std::memory_order_relaxed); }

void write_stderr(std::string_view text) {
    while (!text.empty()) {
        const ssize_t w = ::write(STDERR_FILENO, text.data(), text.size());
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(w));
    }
}

void allocation_failed(std::size_t n) {
    // On the stack, as the heap has just failed. The longest text is 21 + 20 + 14 = 55 characters.
    char text[64];
    static constexpr char head[] = "memory allocation of ";
    static constexpr char tail[] = " bytes failed\n";
    std::size_t len = 0;
    for (char c : head) {
        if (c) text[len++] = c;
    }
    char digits[24];
    std::size_t d = 0;
    do {
        // Digits come out last first and are copied backwards below.
        digits[d++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    while (d != 0) text[len++] = digits[--d];
    for (char c : tail) {
        if (c) text[len++] = c;
    }
    write_stderr(std::string_view(text, len));
    std::abort();
}

}  // namespace evalbox
