/*
 * Walks a run of blocks, each made of a four-byte signature, a four-byte key, a length and that
 * many bytes, and collects keys and data in file order. A length is held against the bytes left in
 * the section and the caller's limit before its data is sliced, and zero bytes after a block are
 * skipped as padding. A missing signature ends the walk quietly, while a bad length or too many
 * blocks is an error.
 */
#include "psd/tagged_blocks.hpp"

#include <algorithm>
#include <array>

#include "pictures/psd/try.hpp"

namespace pictures::psd {

namespace {

constexpr std::size_t kMaxBlocks = 4096;

// Keys whose length is 64-bit in a PSB file.
bool has_wide_length(const FourCC& key) {
    static constexpr std::array<FourCC, 13> kWide{
        fourcc("LMsk"), fourcc("Lr16"), fourcc("Lr32"), fourcc("Layr"), fourcc("Mt16"), fourcc("Mt32"), fourcc("Mtrn"),
        fourcc("Alph"), fourcc("FMsk"), fourcc("lnk2"), fourcc("FEid"), fourcc("FXid"), fourcc("PxSD"),
    };
    return std::find(kWide.begin(), kWide.end(), key) != kWide.end();
}

}  // namespace

Result<std::vector<TaggedBlock>> read_tagged_blocks(ByteCursor& c, std::uint64_t end, bool is_psb,
                                                    std::uint64_t max_bytes) {
    std::vector<TaggedBlock> blocks;
    const auto left = [&] { return end > c.position() ? end - c.position() : 0; };
    // The smallest block is 12 bytes: signature, key and a 32-bit length of zero.
    while (left() >= 12) {
        PSD_TRY(signature, c.four());
        if (signature != fourcc("8BIM") && signature != fourcc("8B64")) break;
        PSD_TRY(key, c.four());
        std::uint64_t length = 0;
        if (is_psb && has_wide_length(key)) {
            PSD_TRY(wide, c.u64());
            length = wide;
        } else {
            PSD_TRY(narrow, c.u32());
            length = narrow;
        }
        if (length > left()) return damaged("a layer block runs past its section");
        if (length > max_bytes) return too_large_error(pictures::too_large::kLayerBlock);
        PSD_TRY(data, c.slice(length));
        blocks.push_back(TaggedBlock{key, data});
        if (blocks.size() > kMaxBlocks) return too_large_error(pictures::too_large::kLayerBlocks);
        while (left() > 0 && c.data()[c.position()] == 0) c.seek(c.position() + 1);
    }
    // A 64-bit length read with only 12 bytes left carries the cursor past `end`; the maximum
    // keeps it from stepping back.
    c.seek(std::max(end, c.position()));
    return blocks;
}

}  // namespace pictures::psd
