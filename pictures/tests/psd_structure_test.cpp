/*
 * Checks the PSD and PSB reader on files made in memory. A File is filled in field by field,
 * build() turns it into bytes, and read_psd_header or read_psd_file then either yields the parsed
 * structure or fails with an exact message. Damage to a single record field is made by patching
 * the built bytes at computed offsets, so that test depends on the order and widths of the fields
 * in the file. The section divider test needs no file and hands tagged blocks straight to
 * find_section_divider.
 */
#include <gtest/gtest.h>
#include <functional>

#include "expected_matchers.hpp"
#include "pictures/psd/psd_file.hpp"
#include "pictures/psd/unicode_string.hpp"
#include "psd_builders.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;

namespace {

using namespace pictures;
using namespace pictures::psd;
using namespace pictures::testing;

// Builds a complete file around the given header values, then forces the version in. Any version
// other than 2 gets the PSD layout, because psb is set for 2 alone.
Buffer header(std::uint16_t version, std::uint16_t channels, std::uint32_t w, std::uint32_t h) {
    File f;
    f.psb = version == 2;
    f.channels = channels;
    f.width = w;
    f.height = h;
    Buffer b = f.build();
    // The version is a big-endian 16-bit number at offset 4, so byte 5 is its low half. Writing it
    // after build() is what makes a header with version 0 possible.
    b[5] = std::uint8_t(version);
    return b;
}

// The sizes sit on both sides of each format's bound: a PSD takes 30000 and refuses 30001, while a
// PSB takes 30001 and refuses 300001. The short inputs pin the order of the checks: six bytes with
// version 3 report the version rather than the missing rest, and eight bytes with version 1 report
// the early end.
TEST(PsdHeader, Refusals) {
    struct Case {
        const char* label;
        Buffer bytes;
        std::string message;  // empty: the header reads
    };
    // A header that is valid but for one signature byte, so no other check can be the one that
    // refuses it.
    Buffer wrong_signature = header(1, 3, 4, 4);
    wrong_signature[3] = 'X';
    const Case cases[] = {
        {"three bytes", bytes({'8', 'B', 'P'}), "the image is damaged: the file ends early"},
        {"signature", wrong_signature, "the image is damaged: not a PSD file"},
        {"version 3 alone", bytes({'8', 'B', 'P', 'S', 0, 3}), "the image is damaged: unknown PSD version"},
        {"version 0", header(0, 3, 4, 4), "the image is damaged: unknown PSD version"},
        {"largest PSD", header(1, 3, 30000, 30000), ""},
        {"PSD too wide", header(1, 3, 30001, 4), "the image is damaged: impossible canvas size"},
        {"PSB wider", header(2, 3, 30001, 4), ""},
        {"PSB too tall", header(2, 3, 4, 300001), "the image is damaged: impossible canvas size"},
        {"zero height", header(1, 3, 4, 0), "the image is damaged: impossible canvas size"},
        {"no channels", header(1, 0, 4, 4), "the image is damaged: impossible channel count"},
        {"57 channels", header(1, 57, 4, 4), "the image is damaged: impossible channel count"},
        {"cut header", bytes({'8', 'B', 'P', 'S', 0, 1, 0, 0}), "the image is damaged: the file ends early"},
    };
    for (const Case& c : cases) {
        const auto h = read_psd_header(c.bytes);
        if (c.message.empty()) {
            EXPECT_TRUE(h) << c.label;
        } else {
            ASSERT_THAT(h, FailsWith(c.message)) << c.label;
        }
    }
}

TEST(PsdFile, RefusesModesDepthsAndLimits) {
    // Each of the three files departs from the builder's defaults in one field, so that field
    // alone causes the refusal.
    File indexed;
    indexed.mode = 2;
    File one_bit;
    one_bit.depth = 1;
    File bitmap;
    bitmap.mode = 0;
    for (const File* f : {&indexed, &one_bit, &bitmap}) {
        const Buffer bytes1 = f->build();
        const auto r = read_psd_file(bytes1, default_picture_limits);
        ASSERT_THAT(r, FailsWith("this kind of image is not supported"));
    }
    // The file must be a PSB: a side of 50000 is over the PSD bound of 30000, and the header check
    // would refuse it first. As a PSB it passes that check, and its 2.5 billion pixels then meet
    // the caller's pixel limit.
    File big;
    big.psb = true;
    big.width = 50000;
    big.height = 50000;
    const Buffer bytes2 = big.build();
    const auto r = read_psd_file(bytes2, default_picture_limits);
    ASSERT_THAT(r, FailsWith("the image is too large: more pixels than allowed"));
}

TEST(PsdFile, EmptyLayerSection) {
    File f;
    f.no_layer_section = true;
    f.image_data = bytes({0, 0, 1, 2});
    const Buffer bytes3 = f.build();
    const auto r = read_psd_file(bytes3, default_picture_limits);
    ASSERT_THAT(r, Succeeded());
    EXPECT_TRUE(r->layers.empty());
    EXPECT_TRUE(r->global_blocks.empty());
    EXPECT_FALSE(r->merged_alpha);
    // All four bytes come back; the reader takes nothing off the front of the merged image data.
    EXPECT_EQ(r->image_data.size(), 4u);
}

TEST(PsdFile, ReadsRecordsChannelsAndNames) {
    File f;
    Layer a;
    // The rectangle is 5 - 2 = 3 wide and 3 - 1 = 2 high, hence the six samples in each plane
    // below.
    a.top = 1, a.left = 2, a.bottom = 3, a.right = 5;
    a.channels = {{0, raw_plane(bytes({1, 2, 3, 4, 5, 6}))}, {-1, raw_plane(bytes({9, 9, 9, 9, 9, 9}))}};
    a.blend = "mul ";
    a.opacity = 128;
    a.clipping = 1;
    a.flags = 2;
    a.name = "plain";
    Buffer luni;
    // The layer carries two different names, so the name read back shows which one wins: the
    // "luni" block does over the record's own "plain". The second layer has no such block and
    // keeps its record name.
    write_unicode_string(luni, "Ünï");
    a.blocks = {{"luni", luni}, {"lyid", bytes({0, 0, 0, 7})}};
    Layer b;
    b.name = "second";
    Layer c;
    f.layers = {a, b, c};
    // A negative layer count in the file means that the merged image has alpha. The reader must
    // take the absolute value for the number of layers and report the sign as merged_alpha.
    f.negative_count = true;
    const Buffer bytes4 = f.build();
    const auto r = read_psd_file(bytes4, default_picture_limits);
    ASSERT_THAT(r, Succeeded());
    ASSERT_EQ(r->layers.size(), 3u);
    EXPECT_TRUE(r->merged_alpha);
    const LayerRecord& rec = r->layers[0];
    EXPECT_EQ(rec.name, "Ünï");
    EXPECT_EQ(r->layers[1].name, "second");
    EXPECT_EQ(rec.blend_key, fourcc("mul "));
    EXPECT_EQ(rec.opacity, 128);
    EXPECT_TRUE(rec.clipping);
    EXPECT_EQ(rec.flags, 2);
    EXPECT_EQ(rec.top, 1);
    EXPECT_EQ(rec.right, 5);
    ASSERT_EQ(rec.channels.size(), 2u);
    EXPECT_EQ(rec.channels[1].id, -1);
    // Two bytes of compression code come before the six samples and stay in the data, so the size
    // is 8 and the first sample is at index 2.
    EXPECT_EQ(rec.channels[0].data.size(), 8u);
    EXPECT_EQ(rec.channels[0].data[2], 1);
    ASSERT_EQ(rec.blocks.size(), 2u);
    EXPECT_EQ(rec.blocks[1].key, fourcc("lyid"));
}

TEST(PsdFile, LayerRefusals) {
    struct Case {
        const char* label;
        std::function<void(File&)> change;
        std::string message;
    };
    const Case cases[] = {
        {"far outside",
         [](File& f) {
             // The layer is only -300000 - (-300001) = 1 wide, so its position is refused and not
             // its size.
             f.layers[0].left = -300001;
             f.layers[0].right = -300000;
             f.layers[0].bottom = 1;
         },
         "the image is damaged: a layer lies far outside the canvas"},
        {"side",
         [](File& f) {
             // This layer starts where the builder puts it by default and is refused for its
             // length, under the caller's limits rather than as damage.
             f.layers[0].right = 300001;
             f.layers[0].bottom = 1;
         },
         "the image is too large: one side is longer than allowed"},
    };
    for (const Case& c : cases) {
        File f;
        f.layers = {Layer{}};
        c.change(f);
        const Buffer bytes5 = f.build();
        const auto r = read_psd_file(bytes5, default_picture_limits);
        if (c.message.empty()) {
            EXPECT_TRUE(r) << c.label;
        } else {
            ASSERT_THAT(r, FailsWith(c.message)) << c.label;
        }
    }
    File many;
    many.layers = std::vector<Layer>(3);
    // The limit is lowered to 2 so that three default layers are enough to pass it.
    PictureLimits two = default_picture_limits;
    two.max_layers = 2;
    const Buffer bytes6 = many.build();
    const auto r = read_psd_file(bytes6, two);
    ASSERT_THAT(r, FailsWith("the image is too large: more layers than allowed"));
}

TEST(PsdFile, DamagedRecordBytes) {
    File f;
    f.layers = {Layer{}};
    // The patches count from the start of the record at 26 + 4 + 4 + 4 + 4 + 2 = 44: the header,
    // four 32-bit section lengths and the layer count. That holds only for a PSD whose colour data
    // and resources are empty, since a PSB has wider lengths.
    Buffer b = f.build();
    // The blend signature of the only record sits after 4 rectangle words and the channel count.
    const std::size_t record = 26 + 4 + 4 + 4 + 4 + 2;
    Buffer bad_signature = b;
    // Offset 18 in the record is the start of the signature, because this layer has no channel
    // entries between the channel count and it.
    bad_signature[record + 16 + 2] = 'X';
    auto r = read_psd_file(bad_signature, default_picture_limits);
    ASSERT_THAT(r, FailsWith("the image is damaged: bad blend mode signature"));
    Buffer many_channels = b;
    // This is the low byte of the 16-bit channel count. The record holds no entries for 57
    // channels, so the message also shows that the count is checked before the entries are read.
    many_channels[record + 16 + 1] = 57;
    r = read_psd_file(many_channels, default_picture_limits);
    ASSERT_THAT(r, FailsWith("the image is damaged: too many channels in a layer"));
    Buffer long_extra = b;
    // The signature, the blend key and four single bytes take 12 bytes, and the length of the
    // record's extra data follows them.
    patch_u32(long_extra, record + 16 + 2 + 12, 100000);
    r = read_psd_file(long_extra, default_picture_limits);
    ASSERT_THAT(r, FailsWith("the image is damaged: a layer record runs past its section"));

    File with_channel;
    Layer l;
    l.channels = {{0, raw_plane({})}};
    with_channel.layers = {l};
    Buffer long_channel = with_channel.build();
    // A channel entry is a 16-bit id and then a 32-bit length, so the first length lies 2 bytes
    // past the channel count. The length claims 1000 bytes for a plane that has no samples.
    patch_u32(long_channel, record + 16 + 2 + 2, 1000);
    r = read_psd_file(long_channel, default_picture_limits);
    ASSERT_THAT(r, FailsWith("the image is damaged: the file ends early"));
}

TEST(PsdFile, Resources) {
    File f;
    resource(f.resources, 1005, bytes({0, 0x48, 0, 0, 0, 1, 0, 1, 0, 0x48, 0, 0, 0, 1, 0, 1}));
    // An odd length: the data must come back as 3 bytes, without the byte that pads it to an even
    // size in the file.
    resource(f.resources, 1039, Buffer(3, 7));
    // A foreign signature stops the reading without an error, so the valid resource 1060 after it
    // is lost as well.
    resource(f.resources, 7, bytes({1}), "XXXX");
    resource(f.resources, 1060, bytes({1, 2}));
    const Buffer bytes7 = f.build();
    auto r = read_psd_file(bytes7, default_picture_limits);
    ASSERT_THAT(r, Succeeded());
    ASSERT_EQ(r->resources.size(), 2u);  // the foreign signature ends the list
    EXPECT_EQ(r->resources[1].id, 1039);
    EXPECT_EQ(r->resources[1].data.size(), 3u);

    // Resources above the larger of the blob limit and 1 MiB are left out.
    File big;
    // Exactly 1 MiB is still kept, although max_profile_bytes is only 1000 here, because the
    // larger of the two bounds counts.
    resource(big.resources, 1, Buffer(1048576, 1));
    resource(big.resources, 2, Buffer(2 * 1048576, 1));
    resource(big.resources, 3, bytes({5}));
    PictureLimits small = default_picture_limits;
    small.max_profile_bytes = 1000;
    const Buffer bytes8 = big.build();
    r = read_psd_file(bytes8, small);
    ASSERT_THAT(r, Succeeded());
    ASSERT_EQ(r->resources.size(), 2u);
    EXPECT_EQ(r->resources[0].id, 1);
    // The 2 MiB resource leaves no empty entry behind, and the reader goes on past it to resource
    // 3.
    EXPECT_EQ(r->resources[1].id, 3);
}

TEST(PsdFile, TaggedBlocks) {
    // Three zero bytes between two blocks are skipped.
    File g;
    Layer m;
    m.blocks = {{"abcd", bytes({1, 2, 0, 0, 0})}, {"efgh", bytes({3})}};
    g.layers = {m};
    const Buffer bytes9 = g.build();
    const auto r = read_psd_file(bytes9, default_picture_limits);
    ASSERT_THAT(r, Succeeded());
    ASSERT_EQ(r->layers[0].blocks.size(), 2u);
    // The zeros at the end of the first block are its own data and are not trimmed as padding: the
    // size stays 5.
    EXPECT_EQ(r->layers[0].blocks[0].data.size(), 5u);
    EXPECT_EQ(r->layers[0].blocks[1].key, fourcc("efgh"));

    // A PSB "Lr16" has a 64-bit length; the same key in a PSD a 32-bit one.
    for (const bool psb : {false, true}) {
        File h;
        h.psb = psb;
        Layer inner;
        inner.name = "inner";
        // The ordinary layer list is left empty, so the one layer found can come only from this
        // block. Read as 32 bits, the 64-bit length of a PSB would give its high half, which is 0
        // for a block this small.
        h.global_blocks = {{"Lr16", layer_info({inner}, psb)}};
        const Buffer bytes10 = h.build();
        const auto s = read_psd_file(bytes10, default_picture_limits);
        ASSERT_THAT(s, Succeeded());
        ASSERT_EQ(s->layers.size(), 1u) << psb;
        EXPECT_EQ(s->layers[0].name, "inner");
    }
    // A 32-bit file keeps its layers in "Lr32"; there an "Lr16" is only a block.
    File deep;
    deep.depth = 32;
    Layer inner;
    // The blocks hold one and two layers, so the count of 2 shows that "Lr32" was the source. Both
    // blocks also stay listed in global_blocks.
    deep.global_blocks = {{"Lr16", layer_info({inner}, false)}, {"Lr32", layer_info({inner, inner}, false)}};
    const Buffer deep_bytes = deep.build();
    const auto d = read_psd_file(deep_bytes, default_picture_limits);
    ASSERT_THAT(d, Succeeded());
    EXPECT_EQ(d->layers.size(), 2u);
    EXPECT_EQ(d->global_blocks.size(), 2u);
}

TEST(PsdFile, TruncatedGlobalBlocksKeepTheLayers) {
    File f;
    f.layers = {Layer{}};
    f.global_blocks = {{"Patt", bytes({1, 2, 3, 4})}};
    Buffer tail;
    text(tail, "8BIM");
    text(tail, "Txt2");
    u32(tail, 1000);  // runs past the section
    f.global_tail = tail;
    const Buffer bytes11 = f.build();
    const auto r = read_psd_file(bytes11, default_picture_limits);
    ASSERT_THAT(r, Succeeded());
    EXPECT_EQ(r->layers.size(), 1u);
    // The intact "Patt" block goes too: one damaged block drops the whole list, but neither the
    // layers nor the read as a whole.
    EXPECT_TRUE(r->global_blocks.empty());
}

TEST(PsdFile, BlockLimits) {
    File f;
    Layer l;
    l.blocks = {{"abcd", Buffer(64, 1)}};
    f.layers = {l};
    PictureLimits small = default_picture_limits;
    // One byte less than the 64-byte block needs.
    small.max_bytes = 63;
    const Buffer bytes12 = f.build();
    auto r = read_psd_file(bytes12, small);
    ASSERT_THAT(r, FailsWith("the image is too large: a layer block is larger than allowed"));

    Layer many;
    // The blocks are empty, so that their number is refused and not their size.
    many.blocks = std::vector<Block>(4097, Block{"abcd", {}});
    f.layers = {many};
    const Buffer bytes13 = f.build();
    r = read_psd_file(bytes13, default_picture_limits);
    ASSERT_THAT(r, FailsWith("the image is too large: too many layer blocks"));
}

// The first 32-bit number of the block gives the kind: 1 is an open folder, 2 a closed one and 3
// the end of a group. A signature and a blend key may follow, and blend_key stays empty when they
// are absent.
TEST(SectionDivider, Kinds) {
    Buffer end_of_group = bytes({0, 0, 0, 3});
    text(end_of_group, "8BIMnorm");
    const std::vector<TaggedBlock> ends{{fourcc("lsct"), end_of_group}};
    const auto d = find_section_divider(ends);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->kind, SectionDivider::Kind::EndOfGroup);
    EXPECT_EQ(d->blend_key, fourcc("norm"));

    const Buffer open = bytes({0, 0, 0, 1});
    const auto o = find_section_divider({{fourcc("lsct"), open}});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->kind, SectionDivider::Kind::OpenFolder);
    EXPECT_FALSE(o->blend_key);

    const Buffer closed = bytes({0, 0, 0, 2});
    const Buffer other = bytes({0, 0, 0, 0});
    EXPECT_EQ(find_section_divider({{fourcc("lsdk"), closed}})->kind, SectionDivider::Kind::ClosedFolder);
    // A block of kind 0 settles the answer as no divider, even though the "lsdk" block after it
    // names a closed folder.
    EXPECT_FALSE(find_section_divider({{fourcc("lsct"), other}, {fourcc("lsdk"), closed}}));
    EXPECT_FALSE(find_section_divider({{fourcc("lsct"), bytes({0, 0, 0, 4})}}));
    // Two bytes are too short for the 32-bit kind, which counts as no divider rather than as an
    // error.
    EXPECT_FALSE(find_section_divider({{fourcc("lsct"), bytes({0, 1})}}));
}

}  // namespace
