/*
 * Converts between UTF-8 and a counted form: a 32-bit count, then that many big-endian UTF-16
 * units. Writing adds one zero unit and counts it, and reading drops zeros at the end, so that
 * terminator does not show up in text read back. Input that cannot be decoded becomes the
 * replacement character instead of an error.
 */
#include "pictures/psd/unicode_string.hpp"

#include "pictures/psd/big_endian.hpp"
#include "platform/utf8.hpp"

namespace pictures::psd {

namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;

}  // namespace

// If the count is over `max_units` or its units cannot be sliced, the cursor goes back to the
// start of the count.
Result<std::string> read_unicode_string(ByteCursor& cursor, std::uint32_t max_units) {
    const std::uint64_t start = cursor.position();
    auto count = cursor.u32();
    if (!count) return tl::make_unexpected(count.error());
    if (*count > max_units) {
        cursor.seek(start);
        return too_large_error(too_large::kTextLength);
    }
    auto units = cursor.slice(std::uint64_t(*count) * 2);
    if (!units) {
        cursor.seek(start);
        return tl::make_unexpected(units.error());
    }
    std::string out;
    out.reserve(units->size() / 2);
    const std::size_t n = units->size() / 2;
    const auto unit = [&](std::size_t i) { return std::uint32_t((*units)[2 * i]) << 8 | (*units)[2 * i + 1]; };
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            // Units 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra
            // step below passes over the low half.
            platform::append_utf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            platform::append_utf8(out, kReplacement);
        } else {
            platform::append_utf8(out, u);
        }
    }
    while (!out.empty() && out.back() == '\0') out.pop_back();
    return out;
}

void write_unicode_string(std::vector<std::uint8_t>& buffer, std::string_view text) {
    // The units are gathered apart because the count stands before them and is known only once the
    // whole text is decoded.
    std::vector<std::uint8_t> units;
    std::uint32_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const platform::Utf8Char c = platform::decode_utf8(text, i);
        const std::uint32_t cp = c.value;
        i += c.length;
        if (cp >= 0x10000) {
            push_u16(units, std::uint16_t(0xD800 + ((cp - 0x10000) >> 10)));
            push_u16(units, std::uint16_t(0xDC00 + ((cp - 0x10000) & 0x3FF)));
            count += 2;
        } else {
            push_u16(units, std::uint16_t(cp));
            count += 1;
        }
    }
    push_u16(units, 0);
    count += 1;
    push_be(buffer, count, 4);
    buffer.insert(buffer.end(), units.begin(), units.end());
}

std::string lossy_utf8(Bytes bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = platform::utf8_sequence_length(text, i);
        if (len == 0) {
            platform::append_utf8(out, kReplacement);
            // Moving on by a single byte lets a valid sequence right after the bad byte still be
            // found.
            i += 1;
        } else {
            out.append(text.substr(i, len));
            i += len;
        }
    }
    return out;
}

}  // namespace pictures::psd
