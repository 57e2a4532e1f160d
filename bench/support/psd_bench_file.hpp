#pragma once
// The layered file both PSD benchmarks use: a 4096 × 4096 RGB PSD of 16-bit samples with
// 20 layers of 1024 × 1024 pixels, PackBits channels of a smooth picture with grain in
// the low byte, as a photograph has.

#include <cstdint>
#include <vector>

#include "pictures/psd/descriptor_writer.hpp"

namespace bench::psd_file {

using pictures::psd::Buffer;
using pictures::psd::push_u32_be;

inline constexpr std::uint32_t kCanvas = 4096;
inline constexpr std::uint32_t kSide = 1024;
inline constexpr int kLayers = 20;
inline constexpr int kChannels = 4;  // red, green, blue, transparency

inline void push_u16(Buffer& b, std::uint32_t v) {
    b.push_back(std::uint8_t(v >> 8));
    b.push_back(std::uint8_t(v));
}

// PackBits: runs of three or more equal bytes repeated, the rest as literals.
inline void pack_row(const std::uint8_t* row, std::size_t n, Buffer& out) {
    std::size_t i = 0;
    while (i < n) {
        std::size_t run = 1;
        while (i + run < n && run < 128 && row[i + run] == row[i]) ++run;
        if (run >= 3) {
            out.push_back(std::uint8_t(257 - run));
            out.push_back(row[i]);
            i += run;
            continue;
        }
        std::size_t lit = 0;
        while (i + lit < n && lit < 128 &&
               !(i + lit + 2 < n && row[i + lit] == row[i + lit + 1] && row[i + lit] == row[i + lit + 2])) {
            ++lit;
        }
        out.push_back(std::uint8_t(lit - 1));
        out.insert(out.end(), row + i, row + i + lit);
        i += lit;
    }
}

// One RLE channel plane: code 1, the u16 row counts, the packed rows. A smooth picture with
// grain in the low byte, as a photograph has.
inline Buffer channel_plane(int layer, int channel) {
    Buffer table, packed, row(kSide * 2);
    std::uint32_t grain = std::uint32_t(layer * 7919 + channel * 104729 + 1);
    for (std::uint32_t y = 0; y < kSide; ++y) {
        for (std::uint32_t x = 0; x < kSide; ++x) {
            grain = grain * 1664525u + 1013904223u;
            const std::uint32_t v =
                channel == 3 ? 65535 : ((x + y + std::uint32_t(channel) * 300) * 30 + (grain >> 26)) & 0xFFFF;
            row[2 * x] = std::uint8_t(v >> 8);
            row[2 * x + 1] = std::uint8_t(v);
        }
        const std::size_t before = packed.size();
        pack_row(row.data(), row.size(), packed);
        push_u16(table, std::uint32_t(packed.size() - before));
    }
    Buffer plane;
    push_u16(plane, 1);
    plane.insert(plane.end(), table.begin(), table.end());
    plane.insert(plane.end(), packed.begin(), packed.end());
    return plane;
}

struct BenchFile {
    Buffer bytes;
    std::vector<Buffer> planes;  // layer by layer, channel by channel
};

inline BenchFile build_file() {
    BenchFile f;
    Buffer info;
    push_u16(info, kLayers);
    for (int l = 0; l < kLayers; ++l) {
        for (int c = 0; c < kChannels; ++c) f.planes.push_back(channel_plane(l, c));
        const std::uint32_t left = std::uint32_t(l % 4) * kSide, top = std::uint32_t(l / 4 % 4) * kSide;
        for (std::uint32_t v : {top, left, top + kSide, left + kSide}) push_u32_be(info, v);
        push_u16(info, kChannels);
        for (int c = 0; c < kChannels; ++c) {
            push_u16(info, c == 3 ? 0xFFFF : std::uint32_t(c));
            push_u32_be(info, std::uint32_t(f.planes[std::size_t(l * kChannels + c)].size()));
        }
        for (const char* s : {"8BIM", "norm"}) info.insert(info.end(), s, s + 4);
        info.insert(info.end(), {255, 0, 0, 0});
        push_u32_be(info, 4 + 4 + 4);  // no mask, no blending ranges, an empty padded name
        push_u32_be(info, 0);
        push_u32_be(info, 0);
        info.insert(info.end(), {0, 0, 0, 0});
    }
    for (const Buffer& p : f.planes) info.insert(info.end(), p.begin(), p.end());

    Buffer& b = f.bytes;
    for (const char* s : {"8BPS"}) b.insert(b.end(), s, s + 4);
    push_u16(b, 1);
    b.insert(b.end(), 6, 0);
    push_u16(b, 4);
    push_u32_be(b, kCanvas);
    push_u32_be(b, kCanvas);
    push_u16(b, 16);
    push_u16(b, 3);
    push_u32_be(b, 0);
    push_u32_be(b, 0);
    push_u32_be(b, std::uint32_t(4 + info.size() + 4));
    push_u32_be(b, std::uint32_t(info.size()));
    b.insert(b.end(), info.begin(), info.end());
    push_u32_be(b, 0);
    push_u16(b, 0);  // an empty raw merged picture is never read here
    return f;
}

}  // namespace bench::psd_file
