/*
 * Appends single values to the writer's buffer. Each method calls separate() before any text of
 * its value and spill() once text is in the buffer, and new value methods need that same order.
 */
#include "platform/json_writer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/hex.hpp"
#include "platform/number_text.hpp"

namespace platform::json {

// The caller must pass a finite value: nothing is checked here, and NaN or an infinity would come
// out as text that isn't JSON.
void Writer::finite_number(double v) {
    separate();
    append_json_number(buf_, v);
    spill();
}

void Writer::unsigned_integer(std::uint64_t v) {
    separate();
    append_integer(buf_, static_cast<unsigned long long>(v));
    spill();
}

void Writer::signed_integer(std::int64_t v) {
    separate();
    append_integer(buf_, static_cast<long long>(v));
    spill();
}

void Writer::float32(float v) {
    if (!std::isfinite(v)) {
        number(v);  // null, counted as such
        return;
    }
    // Formatted as a float, not widened to double, so 0.1f is written as 0.1 and not as
    // 0.10000000149011612.
    separate();
    buf_ += json_number_text(v).view();
    spill();
}

void Writer::hex(std::span<const std::uint8_t> bytes) {
    separate();
    buf_ += '"';
    // In slices, so that a large asset passes to the sink piece by piece.
    constexpr std::size_t kSlice = kChunk / 2;
    for (std::size_t at = 0; at < bytes.size(); at += kSlice) {
        append_hex(buf_, bytes.subspan(at, std::min(kSlice, bytes.size() - at)));
        spill();
    }
    buf_ += '"';
}

}  // namespace platform::json
