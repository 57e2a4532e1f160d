/*
 * Writes documents with write_psd or write_psd_file and checks the result, mostly by parsing it
 * again. The fixture builds documents and layers on one shared tile store; read_back then runs the
 * round trip in order: write_psd, read_psd_file, group_layer_records, read_psd. It returns the
 * layer tree and leaves the parsed file in psd_, so a test can compare both the tree and the raw
 * records. Other tests cover the limits of the format, where writing must fail with a given
 * message, and the exact bytes of a layered file.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <filesystem>
#include <fstream>

#include "expected_matchers.hpp"
#include "platform/private_folder.hpp"
#include "psd/adjustment_settings.hpp"
#include "psd/layer_flatten.hpp"
#include "psd/layer_tree_reader.hpp"
#include "psd/psd_writer.hpp"
#include "raster-core/tiled_region.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;

namespace {

using namespace pictures::psd;
using namespace ::psd;
using raster_core::PsdLayer;
namespace content = raster_core::content;

class PsdWrite : public ::testing::Test {
protected:
    raster_core::PsdDocument document(std::uint32_t width, std::uint32_t height,
                                      pictures::SampleKind kind = pictures::SampleKind::U8) {
        raster_core::PsdDocument d;
        d.store = store_;
        d.width = width;
        d.height = height;
        d.sample_kind = kind;
        return d;
    }

    // A picture of the document's format whose rectangle holds one colour.
    raster_core::TiledImage picture(const raster_core::PsdDocument& d, raster_core::PixelRect rect,
                                    std::vector<float> pixel) {
        // Takes colour model and sample kind from the document, so pixel must hold one value per
        // colour channel plus alpha: four for RGB.
        raster_core::TiledImage p(store_, 0, true, d.color_model, d.sample_kind);
        pictures::FloatImage img = pictures::new_float_image(rect.width(), rect.height(), pixel.size(), 0);
        for (std::size_t i = 0; i < img.pixels(); ++i)
            std::copy(pixel.begin(), pixel.end(), img.samples.begin() + i * pixel.size());
        EXPECT_TRUE(raster_core::write_region(p, rect.x0, rect.y0, img));
        return p;
    }

    PsdLayer pixel_layer(const raster_core::PsdDocument& d, std::string name, raster_core::PixelRect rect,
                         std::vector<float> px) {
        PsdLayer l{content::Pixels{picture(d, rect, std::move(px))}};
        l.name = std::move(name);
        // Ids count up from 1 within a test, so layers made here can be told apart after the round
        // trip.
        l.id = next_id_++;
        return l;
    }

    // The written bytes parsed and built into a tree again.
    std::vector<PsdLayer> read_back(const raster_core::PsdDocument& d) {
        auto written = write_psd(d);
        EXPECT_THAT(written, Succeeded());
        // The function returns a value, so fatal assertions are not possible here. A failed step
        // is recorded and yields an empty tree, which the caller's size check then stops on.
        if (!written) return {};
        // Bytes, parsed file and target document are members so that they outlive the call; the
        // next read_back replaces them.
        bytes_ = std::move(*written);
        auto parsed = read_psd_file(bytes_, pictures::default_picture_limits);
        EXPECT_THAT(parsed, Succeeded());
        if (!parsed) return {};
        psd_ = std::move(*parsed);
        // The sample kind comes from the document written, not from the file: F16 and F32 are both
        // stored with depth 32, so the depth cannot tell them apart.
        back_ = document(psd_.width, psd_.height, d.sample_kind);
        back_.color_model = d.color_model;
        auto entries = group_layer_records(psd_);
        EXPECT_THAT(entries, Succeeded());
        if (!entries) return {};
        auto tree = read_psd(psd_, *entries, back_);
        EXPECT_THAT(tree, Succeeded());
        return tree ? std::move(*tree) : std::vector<PsdLayer>{};
    }

    std::shared_ptr<raster_core::TileStore> store_ =
        raster_core::TileStore::make(std::nullopt, raster_core::kUnlimitedBudget);
    std::uint32_t next_id_ = 1;
    Buffer bytes_;
    PsdFile psd_;
    raster_core::PsdDocument back_;
};

TEST_F(PsdWrite, TreeReadsBackAsWritten) {
    raster_core::PsdDocument d = document(40, 30);
    PsdLayer base = pixel_layer(d, "Base", {10, 5, 30, 20}, {0.2f, 0.4f, 0.6f, 1});
    base.blend = model::BlendMode::Multiply;
    base.opacity = 0.5f;
    base.fill_opacity = 128.0f / 255;
    raster_core::TiledImage mask(store_, 0, false, raster_core::ColorMode::Gray, d.sample_kind);
    pictures::FloatImage mask_pixels = pictures::new_float_image(8, 8, 1, 1.0f);
    ASSERT_TRUE(raster_core::write_region(mask, 12, 6, mask_pixels));
    base.mask = raster_core::UserMask{mask, 1, false};
    PsdLayer child = pixel_layer(d, "Étoile", {0, 0, 4, 4}, {1, 0, 0, 1});
    child.visible = false;
    PsdLayer folder{content::Group{{child}, true}};
    folder.name = "Folder";
    folder.id = next_id_++;
    PsdLayer lift{raster_core::Adjustment(raster_core::adjust::Invert{})};
    lift.name = "Lift";
    lift.id = next_id_++;
    // Layers are listed from the bottom up: the adjustment at the end works on what lies before
    // it.
    d.layers = {base, folder, lift};

    const auto tree = read_back(d);
    ASSERT_EQ(tree.size(), 3u);
    EXPECT_EQ(tree[0].name, "Base");
    EXPECT_EQ(tree[0].blend, model::BlendMode::Multiply);
    // Opacity is stored in one byte: 0.5 becomes 128, which reads back as 0.502, hence the
    // tolerance of one step. The fill opacity is 128 / 255 from the start and survives almost
    // exactly.
    EXPECT_NEAR(tree[0].opacity, 0.5f, 1.0f / 255);
    EXPECT_NEAR(tree[0].fill_opacity, 128.0f / 255, 1e-6);
    EXPECT_EQ(tree[0].id, base.id);
    ASSERT_TRUE(tree[0].mask);
    EXPECT_FALSE(tree[0].mask->enabled);
    // The regions compared span the whole canvas, so pixels that strayed outside the layer or mask
    // rectangle would show up too.
    const raster_core::PixelRect all{0, 0, 40, 30};
    EXPECT_EQ(raster_core::read_region(tree[0].mask->picture, all).value(),
              raster_core::read_region(mask, all).value());
    const auto* pixels = std::get_if<content::Pixels>(&tree[0].content);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(raster_core::read_region(pixels->picture, all).value(),
              raster_core::read_region(std::get<content::Pixels>(base.content).picture, all).value());

    const auto* group = std::get_if<content::Group>(&tree[1].content);
    ASSERT_TRUE(group);
    EXPECT_EQ(tree[1].name, "Folder");
    EXPECT_TRUE(group->open);
    ASSERT_EQ(group->children.size(), 1u);
    EXPECT_EQ(group->children[0].name, "Étoile");
    EXPECT_FALSE(group->children[0].visible);

    EXPECT_EQ(tree[2].name, "Lift");
    const auto* adjustment = std::get_if<content::Adjustment>(&tree[2].content);
    ASSERT_TRUE(adjustment);
    EXPECT_TRUE(std::holds_alternative<raster_core::adjust::Invert>(*adjustment));
    // Four records: the end marker, the child, the group, the adjustment, above the base.
    ASSERT_EQ(psd_.layers.size(), 5u);
    EXPECT_EQ(psd_.layers[1].name, "</Layer group>");
    EXPECT_TRUE(psd_.merged_alpha);
    // The baked inversion: the base's colour inverted where it lies.
    EXPECT_NE(psd_.layers[4].right, 0);
}

// A fingerprint of written bytes: FNV-1a over them.
std::uint64_t fingerprint(const Buffer& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    // The xor comes before the multiplication, as 1a asks, and the product wraps modulo 2^64. Each
    // step feeds the next, so a change in the order of the bytes counts as well as a change in
    // their values.
    for (const std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

// Layers over several bands of rows, with grain, in 8, 16 and 32 bits (zip layers, raw
// merged picture): the file stays the same bytes however its channels are encoded.
TEST_F(PsdWrite, LayeredFileKeepsItsBytes) {
    // The expected values hold for exactly the pixels generated below; a change to the rectangles,
    // the names or the grain needs new ones. The zip layers bring deflate output into the F32
    // value, so that one also depends on how zlib compresses.
    for (const auto& [kind, expected] : {std::pair{pictures::SampleKind::U8, 14693559745751656225ull},
                                         std::pair{pictures::SampleKind::U16, 8597571639691096729ull},
                                         std::pair{pictures::SampleKind::F32, 836888092327808364ull}}) {
        raster_core::PsdDocument d = document(700, 600, kind);
        for (std::int32_t l = 0; l < 3; ++l) {
            // The layers overlap in steps of 90 by 130. The last one covers rows 267 to 729 and so
            // hangs over the bottom of the 600-row canvas.
            const raster_core::PixelRect rect{l * 90, l * 130 + 7, l * 90 + 520, l * 130 + 470};
            PsdLayer layer = pixel_layer(d, "Grain " + std::to_string(l), rect, {0, 0, 0, 1});
            pictures::FloatImage img = pictures::new_float_image(rect.width(), rect.height(), 4, 0);
            std::uint32_t grain = std::uint32_t(l + 1);
            for (std::size_t i = 0; i < img.samples.size(); ++i) {
                // A linear congruential generator modulo 2^32, seeded per layer. Only its top four
                // bits are used, since the low bits of such a generator repeat after short
                // periods.
                grain = grain * 1664525u + 1013904223u;
                // Each fourth sample is alpha, a ramp over 300 pixels. Colours are a ramp over 640
                // pixels plus 0 to 15 of grain; the largest sum, 654, stays below the divisor 660,
                // so nothing clips.
                img.samples[i] = i % 4 == 3 ? float(i / 4 % 300) / 299 : float((i / 4 % 640) + (grain >> 28)) / 660;
            }
            ASSERT_TRUE(
                raster_core::write_region(std::get<content::Pixels>(layer.content).picture, rect.x0, rect.y0, img));
            d.layers.push_back(std::move(layer));
        }
        auto written = write_psd(d);
        ASSERT_THAT(written, Succeeded());
        EXPECT_EQ(fingerprint(*written), expected) << written->size();
    }
}

TEST_F(PsdWrite, PascalNameFallsBackToQuestionMarks) {
    raster_core::PsdDocument d = document(4, 4);
    d.layers = {pixel_layer(d, "Été", {0, 0, 1, 1}, {1, 1, 1, 1})};
    auto written = write_psd(d);
    ASSERT_TRUE(written);
    // One length byte, then one question mark for each character outside ASCII, not for each of
    // its two UTF-8 bytes. The full name must therefore be stored elsewhere too, or the tree below
    // could not show it.
    const Buffer pascal{3, '?', 't', '?'};
    EXPECT_NE(std::search(written->begin(), written->end(), pascal.begin(), pascal.end()), written->end());
    const auto tree = read_back(d);
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree[0].name, "Été");
}

TEST_F(PsdWrite, PsbFromThirtyThousandAndOnePixels) {
    // 30000 pixels is the largest side of a PSD. The layer is 300 wide both times, so the canvas
    // alone decides.
    for (const std::uint32_t width : {30000u, 30001u}) {
        raster_core::PsdDocument d = document(width, 1);
        d.layers = {pixel_layer(d, "Strip", {0, 0, 300, 1}, {0.5f, 0.5f, 0.5f, 1})};
        const auto tree = read_back(d);
        EXPECT_EQ(psd_.is_psb, width > 30000);
        ASSERT_EQ(tree.size(), 1u);
    }
}

TEST_F(PsdWrite, DeepDocumentsUseTheirOwnLayerBlocks) {
    for (const pictures::SampleKind kind :
         {pictures::SampleKind::U16, pictures::SampleKind::F32, pictures::SampleKind::F16}) {
        raster_core::PsdDocument d = document(8, 8, kind);
        d.layers = {pixel_layer(d, "Deep", {1, 1, 5, 5}, {0.25f, 0.5f, 0.75f, 1})};
        const auto tree = read_back(d);
        // Half floats have no depth of their own in the file and are written as 32-bit samples.
        EXPECT_EQ(psd_.depth, kind == pictures::SampleKind::U16 ? 16 : 32);
        ASSERT_EQ(tree.size(), 1u);
        const raster_core::PixelRect all{0, 0, 8, 8};
        const auto got = raster_core::read_region(std::get<content::Pixels>(tree[0].content).picture, all).value();
        EXPECT_NEAR(got.pixel(2, 2)[1], 0.5f, 1e-4f);
        // 32-bit merged pictures are raw.
        EXPECT_EQ(psd_.image_data[1], kind == pictures::SampleKind::U16 ? 1 : 0);
    }
}

TEST_F(PsdWrite, ResourcesFromMetaAndKept) {
    raster_core::PsdDocument d = document(2, 2);
    d.meta.resolution = pictures::Resolution{300, 0.5};
    const auto kept = std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{1, 2, 3});
    d.resources = {{1005, kept}, {1059, kept}};
    auto written = write_psd(d);
    ASSERT_TRUE(written);
    auto parsed = read_psd_file(*written, pictures::default_picture_limits);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->resources.size(), 2u);
    EXPECT_EQ(parsed->resources[0].id, 1005);
    const Buffer resolution(parsed->resources[0].data.begin(), parsed->resources[0].data.end());
    // Resolutions are 16.16 fixed point, each followed by two 16-bit units: 300 is 01 2C 00 00.
    // The vertical 0.5 comes out as 00 01 00 00, which is 1.0, not as the fraction 00 00 80 00.
    // The kept resource 1005 gives way to this one, so the id appears once.
    EXPECT_EQ(resolution, (Buffer{0x01, 0x2C, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(parsed->resources[1].id, 1059);
    EXPECT_EQ(parsed->layers.size(), 0u);
}

TEST_F(PsdWrite, TooManyRecordsFails) {
    raster_core::PsdDocument d = document(2, 2);
    // Even an empty group takes two records, its end marker and itself: 16384 * 2 = 32768, one
    // more than allowed.
    d.layers.assign(16384, PsdLayer{content::Group{}});
    auto written = write_psd(d);
    ASSERT_THAT(written,
                FailsWith("the image could not be written: a PSD holds at most 32767 layers and group markers"));
}

TEST_F(PsdWrite, FileHoldsTheDocumentAndAFailedWriteKeepsTheOldOne) {
    const platform::PrivateFolder folder = platform::PrivateFolder::create("psd-write").value();
    const auto target = folder / "old.psd";
    raster_core::PsdDocument d = document(2, 2);
    ASSERT_TRUE(write_psd_file(d, target));
    const auto size = std::filesystem::file_size(target);
    EXPECT_EQ(size, write_psd(d)->size());

    d.layers.assign(16384, PsdLayer{content::Group{}});
    EXPECT_FALSE(write_psd_file(d, target));
    EXPECT_EQ(std::filesystem::file_size(target), size);
    // Exactly one entry in the folder: the failed write has left no partial file beside the old
    // one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(PsdWrite, CanvasBeyondTheLargestSideFails) {
    // Each side is tried one pixel over the limit. UINT32_MAX would turn into -1 as a signed
    // 32-bit coordinate and slip under the limit, so the check has to see the unsigned value.
    for (const auto& [width, height] : {std::pair{300001u, 1u}, std::pair{1u, 300001u}, std::pair{UINT32_MAX, 1u}}) {
        auto written = write_psd(document(width, height));
        ASSERT_THAT(written, FailsWith("the image could not be written: a PSB is at most 300000 pixels on a side"))
            << width << "x" << height;
    }
}

TEST(PsdResources, OneBeyondItsLengthFieldFails) {
    // Address space only: the pages are never touched.
    const std::size_t size = std::size_t(UINT32_MAX) + 1;
    void* pages = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    Buffer out;
    // The mapping is released before the assertions, because a failing ASSERT leaves the test at
    // once.
    auto written = write_image_resource(out, 1060, {static_cast<const std::uint8_t*>(pages), size});
    ::munmap(pages, size);
    ASSERT_THAT(written, FailsWith("the image could not be written: a block is too large for its 32-bit length field"));
    // The length is refused before anything is appended, so no half-written resource header stays
    // in the output.
    EXPECT_TRUE(out.empty());
}

TEST_F(PsdWrite, DeeplyNestedGroupsAreWritten) {
    constexpr std::size_t kLevels = 16000;
    raster_core::PsdDocument d = document(2, 2);
    PsdLayer inner = pixel_layer(d, "deep", {0, 0, 2, 2}, {1, 0, 0, 1});
    // Far above the ids the fixture hands out, so the search for the largest id must reach the
    // innermost layer to find it.
    inner.id = 90001;
    for (std::size_t level = 0; level < kLevels; ++level) {
        PsdLayer group{content::Group{}};
        group.name = "g";
        // The tree grows from the inside out by moves; copying inner would duplicate the whole
        // chain built so far at each level.
        std::get<content::Group>(group.content).children.push_back(std::move(inner));
        inner = std::move(group);
    }
    d.layers.push_back(std::move(inner));
    EXPECT_EQ(max_layer_id(d.layers, 0), 90001u);
    FlatLayers flat;
    ASSERT_TRUE(flatten_psd_layers(d, d.layers, flat));
    // 16000 end markers come first, then the pixel layer at index 16000, then the 16000 groups
    // from the innermost out: 32001 records, still within the 32767 a file can hold.
    ASSERT_EQ(flat.records.size(), 2 * kLevels + 1);
    EXPECT_EQ(flat.records.front().section, 32);
    EXPECT_EQ(flat.records[kLevels].name, "deep");
    EXPECT_EQ(flat.records.back().section, 1);  // closed
    auto written = write_psd(d);
    ASSERT_THAT(written, Succeeded());
    pictures::PictureLimits limits = pictures::default_picture_limits;
    // Set to exactly the number of records in the file.
    limits.max_layers = 2 * kLevels + 1;
    auto parsed = read_psd_file(*written, limits);
    ASSERT_THAT(parsed, Succeeded());
    EXPECT_EQ(parsed->layers.size(), 2 * kLevels + 1);
    // The tree's own destructor recurses once per level: take it apart level by level.
    while (!d.layers.empty()) {
        // Taken out of the vector before its children are pushed, since push_back may reallocate.
        // The children are moved out as well, so the destructor of top meets only emptied layers.
        PsdLayer top = std::move(d.layers.back());
        d.layers.pop_back();
        if (auto* group = std::get_if<content::Group>(&top.content)) {
            for (auto& child : group->children) d.layers.push_back(std::move(child));
        }
    }
}

}  // namespace
