/*
 * Builds the bytes of a movie file from nested calls: inner calls give payloads, box puts a size
 * and a type in front, and track and movie stack the results into a file. Sizes come from the
 * finished payload, so children are built before their parent. Nothing here validates types,
 * counts or order, so malformed files can be built the same way.
 */
#pragma once
// Movie boxes written by hand, big-endian, for the box reader's tests.

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace media_core::testing {

using Bytes = std::vector<std::uint8_t>;

// Appends the low `bytes` bytes of v, highest first, and drops higher bits silently: put(out,
// 0x1234, 2) appends 0x12 and 0x34.
inline void put(Bytes& out, std::uint64_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(std::uint8_t(v >> (8 * i)));
}
inline void put_text(Bytes& out, std::string_view four) { out.insert(out.end(), four.begin(), four.end()); }

inline Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline Bytes box(std::string_view type, const Bytes& payload) {
    Bytes out;
    // The size includes its own 8 header bytes, so a 4-byte payload gives 12. The type must have
    // four characters, as put_text neither pads nor cuts.
    put(out, 8 + payload.size(), 4);
    put_text(out, type);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

// Big-endian numbers of the given widths, in order.
inline Bytes be(std::initializer_list<std::pair<std::uint64_t, int>> fields) {
    Bytes out;
    for (auto [v, w] : fields) put(out, v, w);
    return out;
}

inline Bytes zeros(std::size_t n) { return Bytes(n, 0); }

inline Bytes text(std::string_view s) { return Bytes(s.begin(), s.end()); }

inline Bytes hdlr(std::string_view handler) { return box("hdlr", cat({zeros(8), text(handler), zeros(12)})); }

// The language packs three letters into 5 bits each, counted from 'a' = 1. The default 0x55C4
// holds 21, 14 and 4, which is "und".
inline Bytes mdhd(std::uint32_t timescale, std::uint32_t duration, std::uint16_t language = 0x55C4) {
    return box("mdhd", cat({zeros(4), zeros(8), be({{timescale, 4}, {duration, 4}, {language, 2}}), zeros(2)}));
}

inline Bytes tkhd(std::uint32_t id) {
    Bytes p = cat({zeros(4), zeros(8), be({{id, 4}}), zeros(8), zeros(16)});
    // The identity matrix: 0x10000 is 1.0 in 16.16 fixed point, and the last entry is 1.0 in 2.30.
    for (std::uint32_t m : {0x10000u, 0u, 0u, 0u, 0x10000u, 0u, 0u, 0u, 0x40000000u}) put(p, m, 4);
    put(p, 0, 8);
    return box("tkhd", p);
}

inline Bytes stts(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> pairs) {
    Bytes p = zeros(4);
    put(p, pairs.size(), 4);
    for (auto [c, d] : pairs) put(p, c, 4), put(p, d, 4);
    return box("stts", p);
}

// A visual sample entry of the given format and size, with child boxes.
inline Bytes visual_stsd(std::string_view format, std::uint16_t w, std::uint16_t h, const Bytes& children = {}) {
    Bytes entry =
        cat({text(format), zeros(8), zeros(16), be({{w, 2}, {h, 2}}), zeros(46), be({{24, 2}}), zeros(2), children});
    // The entry's size field counts itself, hence the 4 added to the bytes that start at the
    // format.
    Bytes p = be({{0, 4}, {1, 4}, {entry.size() + 4, 4}});
    p.insert(p.end(), entry.begin(), entry.end());
    return box("stsd", p);
}

inline Bytes track(const Bytes& tkhd_box, std::string_view handler, const Bytes& mdhd_box, const Bytes& stbl) {
    return box("trak", cat({tkhd_box, box("mdia", cat({mdhd_box, hdlr(handler), box("minf", box("stbl", stbl))}))}));
}

inline Bytes movie(const Bytes& moov_children) {
    return cat({box("ftyp", cat({text("isom"), zeros(4)})), box("moov", moov_children)});
}

}  // namespace media_core::testing
