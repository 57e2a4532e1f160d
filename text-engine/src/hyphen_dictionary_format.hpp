#pragma once
// The compiled form of a libhyphen dictionary: the pattern automaton libhyphen builds when it
// parses a ".dic" file, stored as plain records so that the program reads it back in one pass
// instead of parsing the patterns again. The build writes it (compile_hyphen_dictionary) on
// the machine that reads it, so the records keep the compiler's own layout.
//
// A file is an `Envelope` and the records compressed as one LZ4 block. The records: a
// `Header`, then for every level (as libhyphen chains them) a `Level` followed by its `State`
// and `Transition` records (each state's transitions follow those of the state before it),
// then the string pool. Strings are offsets into the pool (-1: none); a level's "no hyphen"
// list is `nohyphenl` + 1 strings one after another.

#include <hyphen.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace text_engine::hyphen_format {

inline constexpr std::array<char, 8> kMagic = {'K', 'H', 'Y', 'P', 'H', 'D', '1', '\0'};
inline constexpr std::uint32_t kMostLevels = 4;
// The records of the largest dictionary take about 8 MiB.
inline constexpr std::uint32_t kMostRecordBytes = 64u << 20;

struct Envelope {
    std::array<char, 8> magic = kMagic;
    std::uint32_t record_bytes = 0;  // once uncompressed
    std::uint32_t packed_bytes = 0;  // the LZ4 block that follows
};
inline constexpr std::size_t kCharsetBytes = 20;
static_assert(kCharsetBytes == MAX_NAME, "the charset record must match libhyphen's cset");

struct Header {
    std::uint32_t levels = 0;
    std::uint32_t string_bytes = 0;
};

struct Level {
    std::int32_t lhmin = 0;
    std::int32_t rhmin = 0;
    std::int32_t clhmin = 0;
    std::int32_t crhmin = 0;
    std::int32_t nohyphen = -1;
    std::int32_t nohyphenl = 0;
    std::int32_t utf8 = 0;
    std::array<char, kCharsetBytes> charset{};
    std::uint32_t states = 0;
    std::uint32_t transitions = 0;
};

struct State {
    std::int32_t match = -1;
    std::int32_t repl = -1;
    std::int32_t fallback = -1;
    std::uint16_t transitions = 0;
    std::int8_t replindex = 0;
    std::int8_t replcut = 0;
};

struct Transition {
    std::int32_t ch = 0;  // the byte, as libhyphen's char holds it
    std::int32_t next = 0;
};

}  // namespace text_engine::hyphen_format
