/*
 * Checks how PSD layer records become a layer tree: pixels, masks, groups, adjustments, fills,
 * text and the errors for damaged or oversized input. Most tests describe a file with the
 * builders, and the fixture serialises it, parses it into psd_, sets up doc_ to match and hands
 * both to read_psd with a list of tree entries. Parsing has to come first because the entries
 * refer to records by index. Pixel results are read back as float regions, where channel values
 * run from 0 to 1. Two tests work without the fixture, calling the channel decoder and the fill
 * colour conversion directly.
 */
#include <bit>
#include <cmath>

#include <gtest/gtest.h>

#include "descriptor_builders.hpp"
#include "expected_matchers.hpp"
#include "psd/channel_decode.hpp"
#include "psd/descriptor_color.hpp"
#include "psd/fill_color.hpp"
#include "psd/layer_tree_reader.hpp"
#include "psd_builders.hpp"
#include "raster-core/tiled_region.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;
using ::testing::HasSubstr;

namespace {

using namespace pictures::psd;
using namespace ::psd;
using namespace pictures::testing;
using raster_core::PsdLayer;

// Builds a file, reads it and its tree; the bytes live as long as the fixture.
class LayerTree : public ::testing::Test {
protected:
    Result<std::vector<PsdLayer>> read(const File& file, std::vector<PsdTreeEntry> entries = {}) {
        if (auto parsed = parse(file); !parsed) return tl::make_unexpected(parsed.error());
        // Without entries from the caller each record becomes a top-level node, in file order.
        // Dividers are not interpreted on this path; read_grouped does that.
        if (entries.empty()) {
            for (std::size_t i = 0; i < psd_.layers.size(); ++i) entries.push_back({i});
        }
        return read_psd(psd_, entries, doc_);
    }

    // The records grouped by their dividers, then read.
    Result<std::vector<PsdLayer>> read_grouped(const File& file) {
        if (auto parsed = parse(file); !parsed) return tl::make_unexpected(parsed.error());
        auto entries = group_layer_records(psd_);
        if (!entries) return tl::make_unexpected(entries.error());
        return read_psd(psd_, *entries, doc_);
    }

    Result<void> parse(const File& file) {
        bytes_ = file.build();
        auto parsed = read_psd_file(bytes_, limits_);
        if (!parsed) return tl::make_unexpected(parsed.error());
        psd_ = std::move(*parsed);
        // Each parse gets a new tile store, and the fields below are set from the file. The rest
        // of doc_ is left as an earlier read in the same test left it.
        doc_.store = raster_core::TileStore::make(std::nullopt, raster_core::kUnlimitedBudget);
        doc_.width = file.width;
        doc_.height = file.height;
        // Mirrors the header's mode codes: 1 is grey, 4 is CMYK, and anything else is treated as
        // RGB.
        doc_.color_model = file.mode == 1   ? pictures::ColorSpaceKind::Gray
                           : file.mode == 4 ? pictures::ColorSpaceKind::Cmyk
                                            : pictures::ColorSpaceKind::Rgb;
        doc_.sample_kind = file.depth == 16   ? pictures::SampleKind::U16
                           : file.depth == 32 ? pictures::SampleKind::F32
                                              : pictures::SampleKind::U8;
        return {};
    }

    // For files that are meant to be read successfully; tests of failures use read() and inspect
    // its result. The given file supplies size, mode and depth, while its layers are replaced by
    // this one.
    PsdLayer one(const Layer& layer, File file = {}) {
        file.layers = {layer};
        auto r = read(file);
        EXPECT_THAT(r, Succeeded());
        return std::move(r->at(0));
    }

    pictures::PictureLimits limits_ = pictures::default_picture_limits;
    Buffer bytes_;
    PsdFile psd_;
    raster_core::PsdDocument doc_;
};

Layer rgb_layer(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right, bool with_alpha) {
    Layer l;
    l.top = top, l.left = left, l.bottom = bottom, l.right = right;
    const std::size_t n = std::size_t(bottom - top) * std::size_t(right - left);
    for (std::int16_t c = 0; c < 3; ++c) {
        Buffer rows;
        // Each sample tells its channel and position: the second pixel holds 1, 101 and 201. The
        // values fit a byte as long as the layer has at most 56 pixels, because blue starts at
        // 200.
        for (std::size_t i = 0; i < n; ++i) rows.push_back(std::uint8_t(c * 100 + i));
        l.channels.push_back({c, raw_plane(rows)});
    }
    // Channel id -1 is the transparency. Its value of 51 reads back as 51 / 255 = 0.2.
    if (with_alpha) l.channels.push_back({-1, raw_plane(Buffer(n, 51))});
    return l;
}

const raster_core::TiledImage& picture_of(const PsdLayer& l) {
    return std::get<raster_core::content::Pixels>(l.content).picture;
}

TEST_F(LayerTree, PixelsIntoTiles) {
    // The 2 by 2 layer starts at (1, 1), so canvas pixel (2, 1) is sample 1 with green 101, and
    // (1, 2) is sample 2 with blue 202.
    const PsdLayer with = one(rgb_layer(1, 1, 3, 3, true));
    const pictures::FloatImage px = raster_core::read_region(picture_of(with), {0, 0, 3, 3}).value();
    EXPECT_EQ(px.pixel(0, 0)[3], 0.0f);  // outside the layer: the fill
    EXPECT_FLOAT_EQ(px.pixel(1, 1)[0], 0.0f);
    EXPECT_FLOAT_EQ(px.pixel(2, 1)[1], 101.0f / 255);
    EXPECT_FLOAT_EQ(px.pixel(1, 2)[2], 202.0f / 255);
    EXPECT_FLOAT_EQ(px.pixel(2, 2)[3], 0.2f);

    // A layer without a transparency channel is opaque inside its rectangle.
    const PsdLayer opaque = one(rgb_layer(0, 0, 2, 2, false));
    EXPECT_EQ(raster_core::read_region(picture_of(opaque), {0, 0, 2, 2}).value().pixel(1, 1)[3], 1.0f);

    // A layer with an empty rectangle is still a pixel layer, but it holds no tiles.
    const PsdLayer empty = one(Layer{});
    EXPECT_TRUE(picture_of(empty).tiles().empty());
}

TEST_F(LayerTree, RowsInBandsOfTileRows) {
    File f;
    f.mode = 1;
    f.depth = 16;
    f.width = 2;
    f.height = 700;
    Layer l;
    l.top = 250, l.bottom = 600, l.right = 1;
    Buffer rows;
    // The value encodes the row, up to 598 * 100 = 59800, which fits 16 bits. The last row gets
    // the maximum instead, to show that decoding reaches the end of the data.
    for (int y = 250; y < 600; ++y) u16(rows, std::uint16_t(y == 599 ? 0xFFFF : y * 100));
    l.channels = {{0, raw_plane(rows)}};
    const PsdLayer layer = one(l, f);
    const auto& picture = picture_of(layer);
    // The rows 250 to 599 touch three tile rows: up to 255, 256 to 511, and from 512 on. The
    // samples below sit on both sides of the first seam and just behind the second, where a wrong
    // band offset would show.
    EXPECT_EQ(picture.tiles().size(), 3u);
    const pictures::FloatImage px = raster_core::read_region(picture, {0, 0, 1, 700}).value();
    EXPECT_EQ(px.pixel(0, 249)[1], 0.0f);
    EXPECT_FLOAT_EQ(px.pixel(0, 255)[0], 25500.0f / 65535);
    EXPECT_FLOAT_EQ(px.pixel(0, 256)[0], 25600.0f / 65535);
    EXPECT_FLOAT_EQ(px.pixel(0, 512)[0], 51200.0f / 65535);
    EXPECT_EQ(px.pixel(0, 599)[0], 1.0f);
    EXPECT_EQ(px.pixel(0, 599)[1], 1.0f);
    EXPECT_EQ(px.pixel(0, 600)[1], 0.0f);
}

TEST_F(LayerTree, ChannelDataTooShortForTheLayer) {
    // 300000 by 256 pixels need far more than an empty zip stream or a bare RLE table.
    File f;
    f.psb = true;
    f.mode = 1;
    f.channels = 1;
    f.width = 300000;
    f.height = 256;
    Layer l;
    l.bottom = 256, l.right = 300000;
    Buffer rle;
    u16(rle, 1);
    // Compression code 1 and a table of 256 row counts, 4 bytes each in a PSB, all zero: 1026
    // bytes with no row data behind them.
    rle.resize(2 + 256 * 4);
    for (const Buffer& plane : {bytes({0, 2}), rle}) {
        l.channels = {{0, plane}};
        f.layers = {l};
        const auto r = read(f);
        // The second byte is the low half of the compression code: 2 is the zip stream, 1 the RLE
        // plane.
        EXPECT_THAT(r, FailsWith(HasSubstr(plane[1] == 2 ? "broken zip channel data" : "short RLE data")));
    }
}

TEST_F(LayerTree, WideLayersDecodeInShorterBands) {
    // Rows of 40000 grey and alpha floats: a band holds fewer than a tile row of them.
    File f;
    f.psb = true;
    f.mode = 1;
    f.channels = 1;
    f.width = 40000;
    f.height = 300;
    Layer l;
    l.top = 10, l.bottom = 300, l.right = 40000;
    Buffer plane, packed;
    u16(plane, 1);
    for (int y = 10; y < 300; ++y) {
        Buffer row;
        // Byte -124 repeats the next byte 125 times, so 40000 / 125 = 320 pairs make a row of 640
        // bytes. The value y % 251 differs between rows 256 apart (row 10 holds 10, row 266 holds
        // 15), so a band placed one tile row off would be noticed.
        for (int x = 0; x < 40000; x += 125) {
            u8(row, std::uint8_t(-124));
            u8(row, std::uint8_t(y % 251));
        }
        u32(plane, std::uint32_t(row.size()));
        packed.insert(packed.end(), row.begin(), row.end());
    }
    // The format wants all row counts before the first row, so the rows are gathered separately
    // and appended here.
    plane.insert(plane.end(), packed.begin(), packed.end());
    l.channels = {{0, plane}};
    const PsdLayer layer = one(l, f);
    // Just the last two columns are read, which is enough to show that full rows were decoded
    // without expanding the whole canvas to floats.
    const pictures::FloatImage px = raster_core::read_region(picture_of(layer), {39998, 0, 40000, 300}).value();
    EXPECT_EQ(px.pixel(1, 9)[1], 0.0f);
    for (int y = 10; y < 300; ++y) {
        ASSERT_FLOAT_EQ(px.pixel(1, std::size_t(y))[0], float(y % 251) / 255) << y;
        ASSERT_EQ(px.pixel(0, std::size_t(y))[1], 1.0f) << y;
    }
}

TEST_F(LayerTree, PsbChannelsWithWideRowCounts) {
    File f;
    f.psb = true;
    f.mode = 1;
    f.channels = 1;
    Layer l;
    l.bottom = 2, l.right = 3;
    Buffer plane;
    u16(plane, 1);
    // The first row is a run: 0xFE is -2 and repeats 51 three times. The second is a literal: 0x02
    // announces the three bytes 0, 102 and 255. They read back as 0.2, and as 0, 0.4 and 1.
    const Buffer rows[] = {bytes({0xFE, 51}), bytes({0x02, 0, 102, 255})};
    for (const Buffer& row : rows) u32(plane, std::uint32_t(row.size()));
    for (const Buffer& row : rows) plane.insert(plane.end(), row.begin(), row.end());
    l.channels = {{0, plane}};
    const pictures::FloatImage px = raster_core::read_region(picture_of(one(l, f)), {0, 0, 3, 2}).value();
    EXPECT_FLOAT_EQ(px.pixel(2, 0)[0], 0.2f);
    EXPECT_FLOAT_EQ(px.pixel(1, 1)[0], 0.4f);
    EXPECT_EQ(px.pixel(2, 1)[0], 1.0f);
    EXPECT_EQ(px.pixel(2, 1)[1], 1.0f);
}

TEST_F(LayerTree, FloatSamples) {
    File f;
    f.mode = 1;
    f.depth = 32;
    Layer l;
    l.bottom = 1, l.right = 2;
    Buffer rows;
    // The bit pattern of a NaN. It has to arrive as 0, while the ordinary value beside it passes
    // through unchanged.
    u32(rows, 0x7FC00000);
    u32(rows, std::bit_cast<std::uint32_t>(0.5f));
    l.channels = {{0, raw_plane(rows)}};
    const pictures::FloatImage px = raster_core::read_region(picture_of(one(l, f)), {0, 0, 2, 1}).value();
    EXPECT_EQ(px.pixel(0, 0)[0], 0.0f);
    EXPECT_EQ(px.pixel(1, 0)[0], 0.5f);
}

TEST_F(LayerTree, DamagedChannelNamesTheLayer) {
    Layer good = rgb_layer(0, 0, 1, 1, true);
    Layer bad = rgb_layer(0, 0, 2, 2, true);
    bad.name = "Broken";
    // A 2 by 2 layer needs four bytes per channel and green gets one. The intact layer comes
    // first, so the error has to name the layer that failed and not simply the first.
    bad.channels[1].data = raw_plane(bytes({1}));
    File f;
    f.layers = {good, bad};
    const auto r = read(f);
    ASSERT_THAT(r, FailsWith("the image is damaged: short raw channel (layer \"Broken\")"));
}

TEST(ChannelDecode, LimitsAndAbsentMasks) {
    PsdFile psd;
    psd.depth = 8;
    psd.limits = pictures::default_picture_limits;
    LayerRecord rec;
    // One pixel over the allowed side. The record has no channels at all, yet the call fails, so
    // the size is judged even when there is nothing to decode.
    rec.right = 300001, rec.bottom = 1;
    psd.layers = {rec};
    auto store = raster_core::TileStore::make(std::nullopt, raster_core::kUnlimitedBudget);
    raster_core::TiledImage picture(store, 0, false, pictures::ColorSpaceKind::Gray, pictures::SampleKind::U8);
    const ChannelRequest mask{-2, 1};
    auto r = decode_layer_channels(psd, 0, {&mask, 1}, {0, 0, 300001, 1}, picture);
    ASSERT_THAT(r, FailsWith("the image is too large: one side is longer than allowed"));
    // An empty rectangle succeeds although the record itself is still oversized.
    EXPECT_TRUE(decode_layer_channels(psd, 0, {&mask, 1}, {0, 0, 0, 5}, picture));
    const Buffer data = raw_plane(bytes({7}));
    psd.layers[0].right = 1;
    // Channel -2 is the user mask. The data is present but the record was given no mask, so the
    // call succeeds and writes no tile.
    psd.layers[0].channels = {{data, -2}};
    EXPECT_TRUE(decode_layer_channels(psd, 0, {&mask, 1}, {0, 0, 1, 1}, picture));
    EXPECT_TRUE(picture.tiles().empty());
}

TEST_F(LayerTree, NodeProperties) {
    Layer l = rgb_layer(0, 0, 1, 1, true);
    l.blend = "Norm";
    l.opacity = 51;
    l.flags = 2;
    l.clipping = 1;
    // In the lock flags 0x80000005, bit 0 locks transparency, bit 2 position and bit 31
    // everything; bit 1, for pixels, is clear. Of these five blocks only lnk2 and Lr32 are
    // expected among the kept ones, in file order.
    l.blocks = {{"iOpa", bytes({128})},
                {"lspf", bytes({0x80, 0, 0, 5})},
                {"lyid", bytes({0, 0, 0, 9})},
                {"lnk2", bytes({1})},
                {"Lr32", bytes({2})}};
    // The default colour 127 lies just below the middle and becomes a fill of 0, while 128 further
    // down becomes 1. Flag 2 disables the mask.
    l.mask = Mask{0, 0, 1, 1, 127, 2};
    const PsdLayer a = one(l);
    EXPECT_EQ(a.blend, model::BlendMode::Normal);
    EXPECT_FLOAT_EQ(a.opacity, 0.2f);
    EXPECT_FLOAT_EQ(a.fill_opacity, 128.0f / 255);
    EXPECT_FALSE(a.visible);
    EXPECT_TRUE(a.clipping);
    EXPECT_TRUE(a.locks.transparency && a.locks.position && a.locks.all);
    EXPECT_FALSE(a.locks.pixels);
    ASSERT_TRUE(a.mask);
    EXPECT_EQ(a.mask->picture.fill(), 0.0f);
    EXPECT_FALSE(a.mask->enabled);
    ASSERT_EQ(a.kept_blocks.size(), 2u);
    EXPECT_EQ(a.kept_blocks[0].key, fourcc("lnk2"));
    EXPECT_EQ(a.kept_blocks[1].key, fourcc("Lr32"));

    // Unusable values fall back to defaults: an unknown blend key to Normal, an empty iOpa to full
    // fill opacity, and a lock block of three bytes to no locks, whatever bits it carries.
    l.blend = "xxxx";
    l.flags = 0;
    l.blocks = {{"iOpa", {}}, {"lspf", bytes({0, 0, 7})}};
    l.mask->default_color = 128;
    const PsdLayer b = one(l);
    EXPECT_EQ(b.blend, model::BlendMode::Normal);
    EXPECT_EQ(b.fill_opacity, 1.0f);
    EXPECT_TRUE(b.visible);
    EXPECT_FALSE(b.locks.transparency || b.locks.all);
    EXPECT_EQ(b.mask->picture.fill(), 1.0f);
    EXPECT_EQ(b.blend, model::BlendMode::Normal);
    // A known key other than Normal, to show that the expectations above do not hold for every
    // input.
    l.blend = "scrn";
    EXPECT_EQ(one(l).blend, model::BlendMode::Screen);
}

TEST_F(LayerTree, GroupsAndIds) {
    File f;
    Layer divider;
    divider.blend = "norm";
    Buffer open = bytes({0, 0, 0, 1});
    // The divider block carries a blend key of its own. The record says norm and the block says
    // pass, and the group is expected to follow the block.
    text(open, "8BIMpass");
    divider.blocks = {{"lsct", open}};
    f.layers = {Layer{}, Layer{}, divider};
    // Record 2 is the group, with records 0 and 1 as its children. Ids are given to the children
    // first, so they get 1 and 2, the group gets 3, and the next free id is 4.
    const auto r = read(f, {{2, true, {{0}, {1}}, true}});
    ASSERT_THAT(r, Succeeded());
    const PsdLayer& group = r->at(0);
    EXPECT_EQ(group.id, 3u);
    EXPECT_EQ(group.blend, model::BlendMode::PassThrough);
    const auto& g = std::get<raster_core::content::Group>(group.content);
    EXPECT_TRUE(g.open);
    ASSERT_EQ(g.children.size(), 2u);
    EXPECT_EQ(g.children[0].id, 1u);
    EXPECT_EQ(g.children[1].id, 2u);
    EXPECT_EQ(doc_.next_layer_id, 4u);
}

// Type 1 is an open folder, 2 a closed folder and 3 the marker that ends a group. Records run from
// bottom to top, so the end marker comes before the folder it belongs to.
Layer divider(std::uint8_t type) {
    Layer l;
    l.blocks = {{"lsct", bytes({0, 0, 0, type})}};
    return l;
}

// `levels` groups inside one another around one layer: the end markers, the layer, then
// the folders, bottom first.
File nested_groups(std::size_t levels) {
    File f;
    f.layers.assign(levels, divider(3));
    f.layers.emplace_back();
    f.layers.insert(f.layers.end(), levels, divider(1));
    return f;
}

TEST_F(LayerTree, GroupsNestUpToTheLevelLimit) {
    const std::string kDeep = "the image is too large: groups are nested too deeply";
    // The deepest case has 10000 groups of two records each and one layer, 20001 records. A lower
    // limit would reject the file for its layer count before the nesting is judged.
    limits_.max_layers = 20001;
    const std::size_t kDeepest = kMaxGroupLevels - 1;
    auto r = read_grouped(nested_groups(kDeepest));
    ASSERT_THAT(r, Succeeded());
    // Descends one group per step, checking that each level holds exactly one node, until it
    // reaches the pixel layer in the middle.
    const std::vector<PsdLayer>* level = &*r;
    for (std::size_t i = 0; i < kDeepest; ++i) {
        ASSERT_EQ(level->size(), 1u);
        level = &std::get<raster_core::content::Group>(level->front().content).children;
    }
    ASSERT_EQ(level->size(), 1u);
    EXPECT_TRUE(std::holds_alternative<raster_core::content::Pixels>(level->front().content));
    // The first level count that is refused, and one far beyond it.
    for (const std::size_t levels : {kDeepest + 1, std::size_t(10000)}) {
        EXPECT_THAT(read_grouped(nested_groups(levels)), FailsWith(kDeep)) << levels;
    }
    // Entries built by another caller are held to the same limit.
    PsdTreeEntry entry{0};
    // The loop wraps the leaf kDeepest + 1 times, one level too many. Each wrapper refers to
    // record 1, so a file of two records is enough.
    for (std::size_t i = 0; i <= kDeepest; ++i) entry = PsdTreeEntry{1, true, {std::move(entry)}, true};
    File two;
    two.layers = {Layer{}, divider(1)};
    EXPECT_THAT(read(two, {std::move(entry)}), FailsWith(kDeep));
}

TEST_F(LayerTree, UnbalancedDividersStillGroup) {
    // A folder with nothing open is an empty group; levels left open join the one below.
    File f;
    // From the bottom: a layer, a folder that closes nothing, then two end markers whose folders
    // do not follow, with a layer after each. The last two layers end up at the top level, which
    // gives four nodes, and the end markers use up no ids: the layers get 3 and 4.
    f.layers = {Layer{}, divider(2), divider(3), Layer{}, divider(3), Layer{}};
    auto r = read_grouped(f);
    ASSERT_THAT(r, Succeeded());
    ASSERT_EQ(r->size(), 4u);
    EXPECT_TRUE(std::holds_alternative<raster_core::content::Pixels>(r->at(0).content));
    const auto* empty = std::get_if<raster_core::content::Group>(&r->at(1).content);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->children.empty());
    EXPECT_FALSE(empty->open);
    EXPECT_EQ(r->at(2).id, 3u);
    EXPECT_EQ(r->at(3).id, 4u);
}

template <class T>
T adjustment_of(const PsdLayer& layer) {
    const auto* a = std::get_if<raster_core::Adjustment>(&layer.content);
    if (!a || !std::holds_alternative<T>(*a)) {
        // Records the failure and returns a default value, so the test runs on instead of ending
        // in an exception from std::get.
        ADD_FAILURE() << "another content";
        return T{};
    }
    return std::get<T>(*a);
}

template <class T>
T fill_of(const PsdLayer& layer) {
    const auto* f = std::get_if<raster_core::PsdFill>(&layer.content);
    if (!f || !std::holds_alternative<T>(*f)) {
        ADD_FAILURE() << "another content";
        return T{};
    }
    return std::get<T>(*f);
}

// Builds a payload of 1, the type, an optional range byte and the floats as bit patterns. A
// negative range leaves that byte out.
Buffer plaj(int type, std::vector<float> values, int range = -1) {
    Buffer b = bytes({1, type});
    if (range >= 0) b.push_back(std::uint8_t(range));
    for (float v : values) u32(b, std::bit_cast<std::uint32_t>(v));
    return b;
}

TEST_F(LayerTree, AdjustmentContent) {
    Layer l;
    // When both blocks are present, plaj wins over levl. Its values are limited to 0 to 100, so
    // 150 becomes 100 and -5 becomes 0.
    l.blocks = {{"levl", bytes({0, 2})}, {"plaj", plaj(3, {150, -5})}};
    const auto sh = adjustment_of<raster_core::adjust::ShadowsHighlights>(one(l));
    EXPECT_EQ(sh.shadows, 100.0f);
    EXPECT_EQ(sh.highlights, 0.0f);

    // The hue centre wraps around the circle, -30 to 330, and the width of 2 is raised to 5.
    l.blocks = {{"plaj", plaj(2, {-30, 2, 0, 0, 0})}};
    const auto hr = adjustment_of<raster_core::adjust::HueRange>(one(l));
    EXPECT_EQ(hr.centre, 330.0f);
    EXPECT_EQ(hr.width, 5.0f);

    // This plaj payload yields no adjustment, so the nvrt block behind it decides. The helper
    // itself reports any other content, which is why its result is not used.
    l.blocks = {{"plaj", plaj(1, {1, 2}, 3)}, {"nvrt", {}}};
    adjustment_of<raster_core::adjust::Invert>(one(l));

    // An adjustment that cannot be interpreted keeps its key and raw bytes as the layer's content.
    // It is not repeated among the kept blocks, which hold just the unknown abcd.
    l.blocks = {{"selc", bytes({4, 5})}, {"abcd", {}}};
    const PsdLayer sel = one(l);
    const auto& unsupported = std::get<raster_core::content::UnsupportedAdjustment>(sel.content);
    EXPECT_EQ(unsupported.key, fourcc("selc"));
    EXPECT_EQ(*unsupported.data, bytes({4, 5}));
    ASSERT_EQ(sel.kept_blocks.size(), 1u);
    EXPECT_EQ(sel.kept_blocks[0].key, fourcc("abcd"));

    const Buffer cged = write_versioned_descriptor(descriptor("null", {{"Brgh", num(10)}}));
    // The descriptor's brightness of 10 is used although brit comes first, and neither block is
    // kept, so the setting is not held twice.
    l.blocks = {{"brit", bytes({0, 1, 0, 2})}, {"CgEd", cged}};
    const PsdLayer bc = one(l);
    EXPECT_EQ(adjustment_of<raster_core::adjust::BrightnessContrast>(bc).brightness, 10.0f);
    EXPECT_TRUE(bc.kept_blocks.empty());

    Buffer curv = bytes({0, 0, 1, 0, 0, 0, 0x0C});  // channels 2 and 3
    for (int c = 0; c < 2; ++c) {
        u16(curv, 2);
        for (int v : {0, 0, 255, 255}) u16(curv, std::uint16_t(v));
    }
    l.blocks = {{"curv", curv}};
    const auto curves = adjustment_of<raster_core::adjust::Curves>(one(l));
    // Only bits 2 and 3 of the mask are set, yet slot 0 is expected to have two points while slot
    // 1 stays empty. Positions are scaled from 255 to 1.
    ASSERT_EQ(curves.curves.size(), 4u);
    EXPECT_EQ(curves.curves[0].size(), 2u);
    EXPECT_TRUE(curves.curves[1].empty());
    EXPECT_EQ(curves.curves[3][1].x, 1.0f);
}

TEST_F(LayerTree, FillsAndTextContent) {
    const auto red = boxed(descriptor("RGBC", {{"Rd  ", num(255)}, {"Grn ", num(0)}, {"Bl  ", num(0)}}));
    GradientFillSettings settings;
    settings.color_stops = {{0, color::Rgb{0, 0, 1}}};
    const Buffer gradient = gradient_fill_payload(settings);
    const Buffer no_color = write_versioned_descriptor(descriptor("null", {}));
    Layer l;
    // A solid fill without a colour is passed over, and the gradient behind it becomes the
    // content.
    l.blocks = {{"SoCo", no_color}, {"GdFl", gradient}};
    const auto g = fill_of<raster_core::GradientFill>(one(l));
    ASSERT_EQ(g.color_stops.size(), 1u);
    EXPECT_EQ(g.color_stops[0].color, (std::vector<float>{0, 0, 1}));
    EXPECT_EQ(g.opacity_stops.size(), 2u);
    EXPECT_EQ(g.style, raster_core::GradientStyle::Linear);

    const Buffer solid = write_versioned_descriptor(descriptor("null", {{"Clr ", red}}));
    l.blocks = {{"SoCo", solid}};
    EXPECT_EQ(fill_of<raster_core::SolidFill>(one(l)).color, (std::vector<float>{1, 0, 0}));
    // A gradient with an empty stop list is still a gradient fill, and its missing settings take
    // the defaults checked below: angle 90, scale 100.
    const Buffer bare_gradient = write_versioned_descriptor(
        descriptor("null", {{"Grad", boxed(descriptor("Grdn", {{"Clrs", DescriptorValue{value::List{}}}}))}}));
    l.blocks = {{"GdFl", bare_gradient}};
    const auto bare = fill_of<raster_core::GradientFill>(one(l));
    EXPECT_TRUE(bare.color_stops.empty());
    EXPECT_EQ(bare.angle, 90.0f);
    EXPECT_EQ(bare.scale, 100.0f);
    // The same block with nothing usable beside it leaves an ordinary pixel layer.
    l.blocks = {{"SoCo", no_color}};
    EXPECT_TRUE(std::holds_alternative<raster_core::content::Pixels>(one(l).content));

    // A type block too short to read also leaves a pixel layer, with one of the two blocks kept.
    l.blocks = {{"TySh", bytes({0, 1, 2})}, {"zzzz", {}}};
    const PsdLayer unreadable = one(l);
    EXPECT_TRUE(std::holds_alternative<raster_core::content::Pixels>(unreadable.content));
    ASSERT_EQ(unreadable.kept_blocks.size(), 1u);
    // The byte 0xFF is not valid UTF-8 and becomes the replacement character U+FFFD, the three
    // bytes expected below. The trailing zeros are dropped.
    l.blocks = {{"pltx", bytes({'h', 'i', 0xFF, 0, 0})}};
    const PsdLayer plain_text = one(l);
    EXPECT_EQ(std::get<raster_core::content::Text>(plain_text.content).text, "hi\xEF\xBF\xBD");
    // The smart object takes its name from the layer and holds the block's payload unparsed.
    l.name = "smart";
    l.blocks = {{"SoLd", bytes({9})}};
    const PsdLayer smart = one(l);
    const auto& so = std::get<raster_core::content::SmartObject>(smart.content);
    EXPECT_EQ(so.name, "smart");
    EXPECT_EQ(*so.data, bytes({9}));
}

Buffer vector_mask_block(std::uint16_t subpath, std::size_t knots, std::uint16_t knot = 1) {
    Buffer b;
    u32(b, 3);
    u32(b, 4);  // disabled
    // Path records are 26 bytes: a 2-byte selector and 24 bytes of data. The two leading records
    // and the subpath record have zero data, so the subpath's own knot count is zero too.
    for (std::uint16_t sel : {std::uint16_t(6), std::uint16_t(8), subpath}) {
        u16(b, sel);
        b.resize(b.size() + 24, 0);
    }
    for (std::size_t k = 0; k < knots; ++k) {
        u16(b, knot);
        // Coordinates are 8.24 fixed point, so 1 << 22 is 0.25 of the canvas side. For very many
        // knots the shift wraps around, which does not matter where only their number is tested.
        for (int i = 0; i < 6; ++i) u32(b, std::uint32_t(k + 1) << 22);  // a quarter per knot
    }
    return b;
}

TEST_F(LayerTree, VectorMasks) {
    namespace g = platform::geometry;
    File f;
    f.width = 100;
    f.height = 200;
    Layer l;
    l.blocks = {{"vmsk", vector_mask_block(0, 3)}};
    PsdLayer a = one(l, f);
    ASSERT_TRUE(a.vector_mask);
    EXPECT_FALSE(a.vector_mask->enabled);
    const auto& path = a.vector_mask->path;
    // Three knots of a closed subpath give a move, three curves and a close. The first knot lies
    // at a quarter of 100 by 200, which is (25, 50), and the third curve returns to it.
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(std::get<g::MoveTo>(path[0]).p, (g::Point{25, 50}));
    EXPECT_TRUE(std::holds_alternative<g::CurveTo>(path[3]));
    EXPECT_EQ(std::get<g::CurveTo>(path[3]).p3, (g::Point{25, 50}));
    EXPECT_TRUE(std::holds_alternative<g::ClosePath>(path[4]));

    // Selector 3 starts an open subpath. With a single knot there is nothing to connect, so only
    // the move remains and no close is added.
    l.blocks = {{"vsms", vector_mask_block(3, 1, 5)}};
    a = one(l, f);
    ASSERT_EQ(a.vector_mask->path.size(), 1u);

    // With 100001 knots the layer is still read, but it gets no vector mask.
    l.blocks = {{"vmsk", vector_mask_block(0, 100001)}};
    EXPECT_FALSE(one(l, f).vector_mask);
}

TEST(FillColor, IntoTheDocumentModel) {
    struct Case {
        DescriptorColor color;
        pictures::ColorSpaceKind model;
        std::vector<float> expected;
    };
    // CMYK and grey inks are stored inverted: no ink is 1, and a grey of 0.25 becomes 0.75. The
    // neutral Lab axes lie at 128 / 255. RGB is only narrowed to float. These results are compared
    // exactly.
    const Case cases[] = {
        {color::Cmyk{0, 0, 0, 0}, pictures::ColorSpaceKind::Cmyk, {1, 1, 1, 1}},
        {color::Cmyk{1, 0, 0, 0}, pictures::ColorSpaceKind::Cmyk, {0, 1, 1, 1}},
        {color::Gray{0.25}, pictures::ColorSpaceKind::Gray, {0.75f}},
        {color::Lab{100, 0, 0}, pictures::ColorSpaceKind::Lab, {1, 128.0f / 255, 128.0f / 255}},
        {color::Rgb{1, 1, 1}, pictures::ColorSpaceKind::Cmyk, {1, 1, 1, 1}},
        {color::Rgb{0.3, 0.123456789, 0.7}, pictures::ColorSpaceKind::Rgb, {0.3f, 0.123456789f, 0.7f}},
    };
    for (const Case& c : cases) EXPECT_EQ(convert_fill_color(c.color, c.model), c.expected);
    // Conversions between colour models are checked loosely, by component count and plausible
    // range, so that the test does not depend on exact conversion values.
    const auto grey = convert_fill_color(color::Rgb{1, 0, 0}, pictures::ColorSpaceKind::Gray);
    ASSERT_EQ(grey.size(), 1u);
    EXPECT_GT(grey[0], 0.0f);
    EXPECT_LT(grey[0], 1.0f);
    const auto lab = convert_fill_color(color::Rgb{1, 1, 1}, pictures::ColorSpaceKind::Lab);
    ASSERT_EQ(lab.size(), 3u);
    EXPECT_NEAR(lab[0], 1.0f, 0.01f);
    const auto cmyk = convert_fill_color(color::Rgb{0, 0, 0}, pictures::ColorSpaceKind::Cmyk);
    ASSERT_EQ(cmyk.size(), 4u);
    EXPECT_LT(cmyk[3], 0.5f);  // much black ink
}

}  // namespace
