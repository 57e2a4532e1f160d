/*
 * Assembles PSD and PSB files in memory by appending big-endian fields to a Buffer. File::build
 * writes the header, the resources, the layer section and the image data in that order, taking
 * layer records from layer_info and tagged blocks from write_blocks. A length that precedes its
 * data comes either from a part built beforehand or from a placeholder patched once the data is
 * in. Values go out as they are set, with no check that sizes, counts and depths agree.
 */
#pragma once
// Builds small PSD and PSB files for the reader's tests.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/psd/descriptor_writer.hpp"

namespace pictures::testing {

using pictures::psd::Buffer;

inline void u8(Buffer& b, std::uint8_t v) { b.push_back(v); }
inline void u16(Buffer& b, std::uint16_t v) {
    b.push_back(std::uint8_t(v >> 8));
    b.push_back(std::uint8_t(v));
}
inline void u32(Buffer& b, std::uint32_t v) { pictures::psd::push_u32_be(b, v); }
inline void u64(Buffer& b, std::uint64_t v) {
    u32(b, std::uint32_t(v >> 32));
    u32(b, std::uint32_t(v));
}
inline void text(Buffer& b, std::string_view s) { b.insert(b.end(), s.begin(), s.end()); }
inline void length(Buffer& b, std::uint64_t v, bool wide) { wide ? u64(b, v) : u32(b, std::uint32_t(v)); }
// Overwrites four bytes that must already be in the buffer, without growing it.
inline void patch_u32(Buffer& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (24 - 8 * i));
}

inline Buffer bytes(std::initializer_list<int> list) {
    Buffer b;
    for (int v : list) b.push_back(std::uint8_t(v));
    return b;
}

// The key goes out with neither length nor padding, so it has to be exactly four characters.
struct Block {
    std::string key;
    Buffer data;
};

struct Channel {
    std::int16_t id = 0;
    Buffer data;  // compression code and plane
};

// A raw plane: code 0 and the rows.
inline Buffer raw_plane(const Buffer& rows) {
    Buffer b;
    u16(b, 0);
    b.insert(b.end(), rows.begin(), rows.end());
    return b;
}

struct Mask {
    std::int32_t top = 0, left = 0, bottom = 0, right = 0;
    std::uint8_t default_color = 0, flags = 0;
};

struct Layer {
    std::int32_t top = 0, left = 0, bottom = 0, right = 0;
    std::vector<Channel> channels;
    std::string blend = "norm";
    std::uint8_t opacity = 255, clipping = 0, flags = 0;
    std::optional<Mask> mask;
    std::string name = "layer";
    std::vector<Block> blocks;
};

inline void write_blocks(Buffer& b, const std::vector<Block>& blocks, bool psb) {
    for (const Block& k : blocks) {
        text(b, "8BIM");
        text(b, k.key);
        // In a PSB these keys take an eight-byte length and other keys keep four. The data is not
        // padded here, so any padding has to be part of it.
        const bool wide = psb && (k.key == "Lr16" || k.key == "Lr32" || k.key == "lnk2" || k.key == "LMsk");
        length(b, k.data.size(), wide);
        b.insert(b.end(), k.data.begin(), k.data.end());
    }
}

// Layer count (negative for merged alpha), records and channel data.
inline Buffer layer_info(const std::vector<Layer>& layers, bool psb, bool negative_count = false) {
    Buffer b;
    const auto count = std::int16_t(layers.size());
    // The sign travels as two's complement: two layers with merged alpha give -2, written as FF
    // FE.
    u16(b, std::uint16_t(negative_count ? -count : count));
    for (const Layer& l : layers) {
        for (std::int32_t v : {l.top, l.left, l.bottom, l.right}) u32(b, std::uint32_t(v));
        u16(b, std::uint16_t(l.channels.size()));
        for (const Channel& c : l.channels) {
            u16(b, std::uint16_t(c.id));
            // The size includes the two-byte compression code, so a raw 4 × 2 plane of 8 bits
            // counts 10.
            length(b, c.data.size(), psb);
        }
        text(b, "8BIM");
        text(b, l.blend);
        u8(b, l.opacity);
        u8(b, l.clipping);
        u8(b, l.flags);
        u8(b, 0);
        // Keeps the position of the length field, since the size of the mask, name and blocks is
        // known only after they are written.
        const std::size_t extra = pictures::psd::push_length_placeholder(b);
        if (l.mask) {
            // Four 4-byte edges, the colour, the flags and two bytes of padding make 20.
            u32(b, 20);
            for (std::int32_t v : {l.mask->top, l.mask->left, l.mask->bottom, l.mask->right}) u32(b, std::uint32_t(v));
            u8(b, l.mask->default_color);
            u8(b, l.mask->flags);
            u16(b, 0);
        } else {
            u32(b, 0);
        }
        u32(b, 0);  // blending ranges
        // The length byte and the name together are rounded up to a multiple of four: "layer"
        // takes 1 + 5 bytes, padded to 8 with two zeros.
        const std::size_t padded = (1 + l.name.size() + 3) / 4 * 4;
        u8(b, std::uint8_t(l.name.size()));
        text(b, l.name);
        b.insert(b.end(), padded - 1 - l.name.size(), 0);
        write_blocks(b, l.blocks, psb);
        // The 4 leaves the length field itself out of the count.
        patch_u32(b, extra, std::uint32_t(b.size() - extra - 4));
    }
    // Planes follow after the last record, in the same layer and channel order, because a reader
    // finds them only by adding up the recorded lengths.
    for (const Layer& l : layers) {
        for (const Channel& c : l.channels) b.insert(b.end(), c.data.begin(), c.data.end());
    }
    return b;
}

struct File {
    bool psb = false;
    std::uint16_t channels = 3;
    std::uint32_t width = 4, height = 2;
    std::uint16_t depth = 8;
    std::uint16_t mode = 3;
    // Entries already encoded, as resource() appends them; build() adds just their total length.
    Buffer resources;
    std::vector<Layer> layers;
    bool negative_count = false;
    std::vector<Block> global_blocks;
    Buffer global_tail;  // raw bytes after the global blocks
    bool no_layer_section = false;
    Buffer image_data;

    Buffer build() const {
        Buffer b;
        text(b, "8BPS");
        u16(b, psb ? 2 : 1);
        b.insert(b.end(), 6, 0);
        u16(b, channels);
        u32(b, height);
        u32(b, width);
        u16(b, depth);
        u16(b, mode);
        u32(b, 0);  // colour mode data
        u32(b, std::uint32_t(resources.size()));
        b.insert(b.end(), resources.begin(), resources.end());
        if (no_layer_section) {
            // A zero length stands for the whole section, so layers, global blocks and tail are
            // ignored.
            length(b, 0, psb);
        } else {
            Buffer section;
            // With no layers the info is empty, without even a count, and negative_count has no
            // effect.
            const Buffer info = layers.empty() ? Buffer{} : layer_info(layers, psb, negative_count);
            length(section, info.size(), psb);
            section.insert(section.end(), info.begin(), info.end());
            u32(section, 0);  // global layer mask info
            write_blocks(section, global_blocks, psb);
            section.insert(section.end(), global_tail.begin(), global_tail.end());
            length(b, section.size(), psb);
            b.insert(b.end(), section.begin(), section.end());
        }
        b.insert(b.end(), image_data.begin(), image_data.end());
        return b;
    }
};

inline void resource(Buffer& b, std::uint16_t id, const Buffer& data, std::string_view signature = "8BIM") {
    text(b, signature);
    u16(b, id);
    u16(b, 0);  // empty name, padded
    u32(b, std::uint32_t(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    // The pad byte is not in the size written above: 3 bytes of data record 3 but take up 4.
    if (data.size() % 2) b.push_back(0);
}

}  // namespace pictures::testing
