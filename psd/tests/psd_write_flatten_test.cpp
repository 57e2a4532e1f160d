/*
 * Checks how a layer tree becomes the flat list of records that a PSD stores, and how the merged
 * picture is composed. The fixture owns a small document; a test fills its layers and calls
 * flatten, which gives records and pixels under the same index, or passes the document to
 * composite_psd_document. Expected values are mostly spelled out as record fields and extra
 * blocks, without writing a file.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "psd/document_composite.hpp"
#include "psd/layer_flatten.hpp"
#include "psd/vector_mask_writer.hpp"
#include "raster-core/tiled_region.hpp"

namespace {

using namespace pictures::psd;
using namespace ::psd;
namespace content = raster_core::content;
namespace g = platform::geometry;

class Flatten : public ::testing::Test {
protected:
    Flatten() {
        document_.store = raster_core::TileStore::make(std::nullopt, raster_core::kUnlimitedBudget);
        document_.width = document_.height = 16;
    }
    FlatLayers flatten() {
        FlatLayers flat;
        EXPECT_TRUE(flatten_psd_layers(document_, document_.layers, flat));
        return flat;
    }
    raster_core::PsdLayer pixels(std::string name) {
        raster_core::TiledImage picture(document_.store, 0, true, pictures::ColorSpaceKind::Rgb,
                                        pictures::SampleKind::U8);
        EXPECT_TRUE(raster_core::write_region(picture, 2, 3, pictures::new_float_image(4, 5, 4, 1.0f)));
        raster_core::PsdLayer l{content::Pixels{picture}};
        l.name = std::move(name);
        return l;
    }
    // Finds the first extra block with the given key, or null if the record has none. The array
    // type admits only keys of four characters plus the terminator. The pointer leads into the
    // record, so the FlatLayers must outlive it.
    const ExtraBlock* block(const PsdWriteRecord& r, const char (&key)[5]) {
        for (const auto& b : r.extra_blocks) {
            if (b.key == fourcc(key)) return &b;
        }
        return nullptr;
    }
    raster_core::PsdDocument document_;
};

TEST_F(Flatten, GroupsBecomeMarkersAroundTheirChildren) {
    raster_core::PsdLayer group{content::Group{{pixels("a"), pixels("b")}, false}};
    group.name = "G";
    raster_core::PsdLayer empty{content::Group{}};
    document_.layers = {group, empty};
    const FlatLayers flat = flatten();
    ASSERT_EQ(flat.records.size(), 6u);
    // From the bottom up: a group's end marker, its children, then the group itself. The empty
    // group still yields both of its records.
    const std::vector<std::string> names{"</Layer group>", "a", "b", "G", "</Layer group>", ""};
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(flat.records[i].name, names[i]);
    EXPECT_EQ(flat.records[0].section, 32);
    EXPECT_EQ(flat.records[3].section, 1);
    EXPECT_FALSE(flat.records[3].has_rect);
    EXPECT_TRUE(flat.records[1].has_rect);
    // The order is top, left, bottom, right: the 4 by 5 picture at x = 2, y = 3 covers rows 3 to 8
    // and columns 2 to 6, ends excluded.
    EXPECT_EQ(flat.records[1].rect, (std::array<std::int32_t, 4>{3, 2, 8, 6}));
    ASSERT_TRUE(flat.pixels[1]);
}

TEST_F(Flatten, CommonFields) {
    raster_core::PsdLayer a = pixels("a");
    a.blend = model::BlendMode(27);
    a.opacity = 0.5f;
    a.fill_opacity = 1.2f;
    raster_core::PsdLayer b = pixels("b");
    b.blend = model::BlendMode(0);
    b.opacity = std::nanf("");
    document_.layers = {a, b};
    const FlatLayers flat = flatten();
    EXPECT_EQ(flat.records[0].blend_key, fourcc("lum "));
    // 0.5 * 255 = 127.5 rounds up to 128. The fill opacity 1.2 clamps to 255, and the NaN below
    // becomes 0.
    EXPECT_EQ(flat.records[0].opacity, 128);
    EXPECT_EQ(flat.records[0].fill_opacity, 255);
    EXPECT_EQ(flat.records[1].blend_key, fourcc("pass"));
    EXPECT_EQ(flat.records[1].opacity, 0);
}

TEST_F(Flatten, TextKeepsItsTypeBlockOnlyWhileUnedited) {
    raster_core::TiledImage picture(document_.store, 0, true, pictures::ColorSpaceKind::Rgb, pictures::SampleKind::U8);
    // Three kept bytes cannot spell the six letters of the layer's text, so they no longer
    // describe it. The TySh block is left out and the current text goes into pltx instead.
    raster_core::PsdLayer text{content::Text{
        "edited", picture, std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{0, 1, 2})}};
    document_.layers = {text};
    const FlatLayers flat = flatten();
    EXPECT_EQ(block(flat.records[0], "TySh"), nullptr);
    const ExtraBlock* pltx = block(flat.records[0], "pltx");
    ASSERT_NE(pltx, nullptr);
    EXPECT_EQ(std::string(pltx->data.begin(), pltx->data.end()), "edited");
}

TEST_F(Flatten, ClosingAPathMergesTheRepeatedStart) {
    raster_core::PsdLayer l = pixels("v");
    raster_core::LayerVectorMask mask;
    // The second curve ends at (0, 0), where the path began, and is then closed.
    mask.path = {g::MoveTo{{0, 0}}, g::CurveTo{{1, 1}, {9, 1}, {10, 0}}, g::CurveTo{{9, -1}, {1, -1}, {0, 0}},
                 g::ClosePath{}};
    l.vector_mask = mask;
    document_.layers = {l};
    const FlatLayers flat = flatten();
    const ExtraBlock* vmsk = block(flat.records[0], "vmsk");
    ASSERT_NE(vmsk, nullptr);
    // Two knots, not three, each as incoming handle, anchor and outgoing handle. The repeated end
    // point is dropped, and its incoming handle (1, -1) moves to the first knot, which already has
    // (1, 1) as its outgoing one.
    MaskSubpath closed{{{1, -1, 0, 0, 1, 1, true}, {9, 1, 10, 0, 9, -1, true}}, true};
    EXPECT_EQ(vmsk->data, write_vector_mask({{closed}}, 16, 16));
}

TEST_F(Flatten, AdjustmentAtTheBottomBakesToNothing) {
    raster_core::PsdLayer invert{raster_core::Adjustment(raster_core::adjust::Invert{})};
    // An adjustment bakes the layers below it. Here it has none, and the layer above does not
    // count, so its record has neither rectangle nor pixels but still carries the nvrt block.
    document_.layers = {invert, pixels("above")};
    const FlatLayers flat = flatten();
    EXPECT_FALSE(flat.records[0].has_rect);
    EXPECT_FALSE(flat.pixels[0]);
    EXPECT_NE(block(flat.records[0], "nvrt"), nullptr);
    // Neither layer was given an id, so the result is the starting value.
    EXPECT_EQ(max_layer_id(document_.layers, 0), 0u);
}

TEST_F(Flatten, CompositeStopsAtTheCanvasEdge) {
    document_.width = 300;
    document_.height = 200;
    raster_core::TiledImage picture(document_.store, 0, true, pictures::ColorSpaceKind::Rgb, pictures::SampleKind::U8);
    // Larger than the 300 by 200 canvas in both directions, so pixel (299, 199) is the last one
    // kept, while x = 300 and y = 200 must come back transparent.
    pictures::FloatImage px = pictures::new_float_image(512, 256, 4, 0.5f);
    for (std::size_t i = 0; i < px.pixels(); ++i) px.samples[i * 4 + 3] = 1;
    ASSERT_TRUE(raster_core::write_region(picture, 0, 0, px));
    document_.layers = {raster_core::PsdLayer{content::Pixels{picture}}};
    auto merged = composite_psd_document(document_);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->tiles().size(), 2u);
    const pictures::FloatImage got = raster_core::read_region(*merged, {0, 0, 512, 256}).value();
    EXPECT_NEAR(got.pixel(299, 199)[0], 0.5f, 1.0f / 255);
    EXPECT_EQ(got.pixel(299, 199)[3], 1);
    EXPECT_EQ(got.pixel(300, 0)[3], 0);
    EXPECT_EQ(got.pixel(0, 200)[3], 0);
}

TEST_F(Flatten, CompositeOfManyTilesKeepsEachTileInPlace) {
    constexpr std::int32_t kSide = 9;  // more tiles than one batch holds
    document_.width = document_.height = kSide * raster_core::kTileSize;
    raster_core::TiledImage picture(document_.store, 0, true, pictures::ColorSpaceKind::Rgb, pictures::SampleKind::U8);
    // A distinct level for each tile, from 1 / 255 to 81 / 255, exact in 8 bits. The + 1 keeps the
    // first tile apart from an unwritten zero, and the tolerance of half a step below tells
    // neighbouring tiles apart.
    const auto level = [](std::int32_t tx, std::int32_t ty) { return float(ty * kSide + tx + 1) / 255.0f; };
    for (std::int32_t ty = 0; ty < kSide; ++ty) {
        for (std::int32_t tx = 0; tx < kSide; ++tx) {
            pictures::FloatImage dot = pictures::new_float_image(1, 1, 4, 1.0f);
            dot.samples[0] = level(tx, ty);
            // The offsets 7 and 5 differ, so a swap of x and y inside a tile would be noticed.
            ASSERT_TRUE(raster_core::write_region(picture, tx * raster_core::kTileSize + 7,
                                                  ty * raster_core::kTileSize + 5, dot));
        }
    }
    document_.layers = {raster_core::PsdLayer{content::Pixels{picture}}};
    auto merged = composite_psd_document(document_);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->tiles().size(), std::size_t(kSide * kSide));
    for (std::int32_t ty = 0; ty < kSide; ++ty) {
        for (std::int32_t tx = 0; tx < kSide; ++tx) {
            const std::int32_t x = tx * raster_core::kTileSize + 7, y = ty * raster_core::kTileSize + 5;
            const pictures::FloatImage got = raster_core::read_region(*merged, {x, y, x + 2, y + 1}).value();
            EXPECT_NEAR(got.pixel(0, 0)[0], level(tx, ty), 0.5f / 255) << tx << "," << ty;
            // The pixel beside the dot was never written and must stay transparent.
            EXPECT_EQ(got.pixel(1, 0)[3], 0);
        }
    }
}

}  // namespace
