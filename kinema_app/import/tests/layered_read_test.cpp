// Layered files written in a fresh folder for each test: by the PSD writer from small
// documents, or record by record where the structure is the point.

#include "import/layered_document.hpp"

#include <ImfRgbaFile.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "address_sanitizer.hpp"
#include "child_process.hpp"
#include "icc_profiles.hpp"
#include "layered_documents.hpp"
#include "movie_maker.hpp"
#include "platform/private_folder.hpp"
#include "png_io.hpp"
#include "psd/psd_writer.hpp"
#include "psd_builders.hpp"
#include "raster-core/tiled_region.hpp"

namespace importing {
namespace {

namespace fs = std::filesystem;
namespace content = raster_core::content;
namespace builders = pictures::testing;
using Bytes = std::vector<std::uint8_t>;
using pictures::ColorSpaceKind;
using pictures::SampleKind;
using raster_core::PsdLayer;

constexpr char kUnsupported[] = "this kind of image is not supported";
constexpr char kEndsEarly[] = "the image is damaged: the file ends early";

// The tree as text: names in order, a group's children in braces after its name, "+"
// marking an open group.
std::string outline(const std::vector<PsdLayer>& layers) {
    std::string out;
    for (const PsdLayer& layer : layers) {
        // The string is new at each depth, so a space comes between siblings but not after an
        // opening brace, as in "Outer{A Inner+{B}} Top".
        if (!out.empty()) out += ' ';
        out += layer.name;
        if (const auto* group = std::get_if<content::Group>(&layer.content)) {
            out += group->open ? "+{" : "{";
            out += outline(group->children) + "}";
        }
    }
    return out;
}

// Section divider types of the "lsct" block.
enum Section : std::uint32_t { kNone = 0, kOpenFolder = 1, kClosedFolder = 2, kDivider = 3 };

// A plain layer gets no section block at all, instead of one of type 0; the others carry their
// type as the block's data.
builders::Layer record(std::string name, Section section = kNone) {
    builders::Layer layer;
    layer.name = std::move(name);
    if (section != kNone) {
        builders::Buffer data;
        builders::u32(data, section);
        layer.blocks.push_back({"lsct", data});
    }
    return layer;
}

// A 4 × 2 RGB file of the given records, without pixels.
Bytes layered(std::vector<builders::Layer> records) {
    builders::File file;
    file.layers = std::move(records);
    return file.build();
}

// `n` groups, one inside the other, around one layer.
Bytes nested(std::size_t n) {
    // Records run from the bottom of the stack to the top: a divider starts a group and the folder
    // record that ends it comes after its contents, the innermost first. With n = 2 the records
    // are divider, divider, Deep, G0, G1, which read as G1{G0{Deep}}.
    std::vector<builders::Layer> records(n, record("", kDivider));
    records.push_back(record("Deep"));
    for (std::size_t i = 0; i < n; ++i) records.push_back(record("G" + std::to_string(i), kClosedFolder));
    return layered(std::move(records));
}

// Counts levels of groups, not layers: a list without groups has depth 0, a group that holds just
// plain layers has depth 1, and of several branches the deepest counts.
std::size_t depth(const std::vector<PsdLayer>& layers) {
    std::size_t most = 0;
    for (const PsdLayer& layer : layers) {
        if (const auto* group = std::get_if<content::Group>(&layer.content))
            most = std::max(most, 1 + depth(group->children));
    }
    return most;
}

// std::get throws when the layer does not hold pixels, so a wrong kind of layer ends the test
// here. The reference points into the layer and must not outlive its document.
const raster_core::TiledImage& pixels_of(const PsdLayer& layer) {
    return std::get<content::Pixels>(layer.content).picture;
}

// Every pixel of one picture, as floats.
pictures::FloatImage all_pixels(const raster_core::TiledImage& picture, const LayeredDocument& document) {
    // The rectangle is the canvas, so samples outside it are not looked at. value() throws if the
    // region cannot be read, for example when a spilled tile does not come back.
    const raster_core::PixelRect rect{0, 0, std::int32_t(document.width), std::int32_t(document.height)};
    return raster_core::read_region(picture, rect).value();
}

// A document whose one layer holds a diagonal gradient over the whole canvas.
LayeredDocument gradient_document(std::uint32_t width, std::uint32_t height) {
    // Colours are whole steps of 1/255 that start again after 256 pixels. At (300, 10) red is
    // 44/255, green 10/255 and blue 54/255.
    LayeredDocument d = testing::document(width, height);
    const raster_core::PixelRect canvas{0, 0, std::int32_t(width), std::int32_t(height)};
    d.layers.push_back(testing::pixel_layer(
        "Gradient", testing::painted(d, canvas, [](std::int32_t x, std::int32_t y) {
            return std::vector<float>{float(x % 256) / 255, float(y % 256) / 255, float((x + y) % 256) / 255, 1};
        })));
    // The id is taken from the document's own counter, which moves on, so a layer added later the
    // same way cannot get the same one.
    d.layers.back().id = d.next_layer_id++;
    return d;
}

class LayeredRead : public ::testing::Test {
protected:
    fs::path write(const std::string& name, const Bytes& bytes) {
        const fs::path path = folder_ / name;
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the reader opens it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }

    // The document read, or a failed expectation and an empty document.
    LayeredDocument read(const fs::path& path, std::uint64_t budget = kLayeredTileBudget) {
        // ASSERT_TRUE needs a function that returns void, so a failure is recorded with
        // EXPECT_TRUE and the test goes on with an empty document. A caller therefore has to check
        // the number of layers before it indexes them.
        auto document = read_layered_document(path, budget);
        EXPECT_TRUE(document) << document.error();
        return document ? std::move(*document) : LayeredDocument{};
    }

    std::string failure(const fs::path& path) {
        const auto document = read_layered_document(path);
        // A file that is read against expectation gives a text that no table row expects, so it
        // shows as a mismatch.
        return document ? "(read)" : document.error();
    }

    // GoogleTest makes a new fixture object for each test, so tests do not see one another's
    // files.
    platform::PrivateFolder folder_ = platform::PrivateFolder::create("layered-read").value();
};

// A divider starts a group and the next folder record closes and names it. A folder with no
// divider left becomes an empty group, and a divider never closed leaves its layers in the list
// around it. In the last row the inner divider pairs with G, so the outer one is the one left over
// and B ends up beside G.
TEST_F(LayeredRead, GroupsRecordsByTheirSectionDividers) {
    const struct {
        const char* name;
        std::vector<builders::Layer> records;
        const char* tree;
    } cases[] = {
        {"no sections", {record("A"), record("B"), record("C")}, "A B C"},
        {"nested",
         {record("", kDivider), record("A"), record("", kDivider), record("B"), record("Inner", kOpenFolder),
          record("Outer", kClosedFolder), record("Top")},
         "Outer{A Inner+{B}} Top"},
        {"folder without divider", {record("A"), record("G", kOpenFolder)}, "A G+{}"},
        {"more folders than dividers",
         {record("", kDivider), record("A"), record("G1", kClosedFolder), record("G2", kClosedFolder)},
         "G1{A} G2{}"},
        {"divider without folder", {record("A"), record("", kDivider), record("B"), record("C")}, "A B C"},
        {"inner divider without folder",
         {record("", kDivider), record("", kDivider), record("A"), record("G", kClosedFolder), record("B")},
         "G{A} B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outline(read(write("groups.psd", layered(c.records))).layers), c.tree);
    }
}

// Both sides of the limit are tested: one group more fails the whole file instead of losing its
// innermost layers.
TEST_F(LayeredRead, NestsSixtyFourGroupsButNotSixtyFive) {
    const LayeredDocument document = read(write("deep.psd", nested(64)));
    EXPECT_EQ(depth(document.layers), 64u);
    EXPECT_EQ(failure(write("deeper.psd", nested(65))), "the image is too large: groups are nested too deeply");
}

TEST_F(LayeredRead, TakesTheColourModelAndSampleFormatFromTheHeader) {
    // Modes 1 and 8 both come out as grey. The last row pairs 32 bits with Lab, so floats are
    // tested on a colour model other than RGB as well.
    const struct {
        std::uint16_t mode, depth, channels;
        ColorSpaceKind model;
        SampleKind kind;
    } cases[] = {
        {3, 8, 3, ColorSpaceKind::Rgb, SampleKind::U8},   {1, 16, 1, ColorSpaceKind::Gray, SampleKind::U16},
        {8, 8, 1, ColorSpaceKind::Gray, SampleKind::U8},  {4, 8, 4, ColorSpaceKind::Cmyk, SampleKind::U8},
        {9, 32, 3, ColorSpaceKind::Lab, SampleKind::F32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << ", depth " << c.depth);
        builders::File file;
        file.mode = c.mode;
        file.depth = c.depth;
        file.channels = c.channels;
        file.layers = {record("A")};
        const LayeredDocument document = read(write("modes.psd", file.build()));
        EXPECT_EQ(document.color_model, c.model);
        EXPECT_EQ(document.sample_kind, c.kind);
        // No resolution is written into these files, so this is the default.
        EXPECT_EQ(document.resolution, 72);
    }
}

TEST_F(LayeredRead, KeepsAProfileOfTheDocumentsColourModelOnly) {
    const Bytes srgb = builders::icc_bytes(cmsCreate_sRGBProfile());
    builders::Buffer resolution;
    // The resolution is 16.16 fixed point, so 300 goes into the upper half. The horizontal value
    // and its two unit fields come first, then the vertical ones in the same layout.
    builders::u32(resolution, 300u << 16);
    builders::u16(resolution, 1);
    builders::u16(resolution, 1);
    builders::u32(resolution, 300u << 16);
    builders::u16(resolution, 1);
    builders::u16(resolution, 1);
    const struct {
        const char* name;
        std::uint16_t mode, channels;
        Bytes icc;
        bool kept;
    } cases[] = {
        {"RGB profile, RGB file", 3, 3, srgb, true},
        {"RGB profile, grey file", 1, 1, srgb, false},
        {"unreadable profile", 3, 3, Bytes(200, 7), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        builders::File file;
        file.mode = c.mode;
        file.channels = c.channels;
        builders::resource(file.resources, 1005, resolution);
        builders::resource(file.resources, 1039, c.icc);
        file.layers = {record("A")};
        const LayeredDocument document = read(write("profile.psd", file.build()));
        // Holds in all three rows, which shows that a rejected profile does not take the other
        // image resources with it.
        EXPECT_EQ(document.resolution, 300);
        // Has to stop the test on a mismatch, because the profile is dereferenced next.
        ASSERT_EQ(document.profile != nullptr, c.kept);
        if (c.kept) {
            EXPECT_EQ(document.profile->space, ColorSpaceKind::Rgb);
        }
    }
}

TEST_F(LayeredRead, AFileWithoutRecordsIsOneBackgroundOfTheMergedPicture) {
    // No layer records are added, so the merged picture is all there is to read.
    builders::File file;
    file.width = 3;
    file.height = 1;
    // Raw (code 0) planes: red, green and blue of three pixels.
    file.image_data = builders::bytes({0, 0, 255, 51, 0, 0, 255, 102, 0, 0, 153});
    const LayeredDocument document = read(write("flat.psd", file.build()));
    ASSERT_EQ(document.layers.size(), 1u);
    const PsdLayer& layer = document.layers[0];
    EXPECT_EQ(layer.name, "Background");
    EXPECT_EQ(layer.opacity, 1);
    EXPECT_EQ(layer.fill_opacity, 1);
    EXPECT_TRUE(layer.visible);
    EXPECT_EQ(layer.blend, model::BlendMode::Normal);
    const pictures::FloatImage pixels = all_pixels(pixels_of(layer), document);
    // The planes are turned into pixels with an alpha of 1 added. The second pixel takes the
    // second byte of each plane, 51, 255 and 0, which gives 0.2, 1 and 0.
    const std::vector<float> expected{1, 0, 0, 1, 0.2f, 1, 0, 1, 0, 0.4f, 0.6f, 1};
    ASSERT_EQ(pixels.samples.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(pixels.samples[i], expected[i], 1e-6f) << i;
}

// Decoded band by band into the store: with a budget of one tile, the picture's six tiles
// spill and read back whole.
TEST_F(LayeredRead, AMergedPictureLargerThanTheBudgetSpillsItsTiles) {
    builders::File file;
    file.width = 600;
    file.height = 300;
    // The cast keeps the low eight bits: for c = 1, x = 200 and y = 100 the product is 500 * 2 =
    // 1000, stored as 232. The factors make rows and channels differ, so a mixed-up row or plane
    // shows.
    const auto sample = [](std::size_t c, std::size_t x, std::size_t y) { return std::uint8_t((x + 3 * y) * (c + 1)); };
    // Compression code 0, so the planes that follow are raw, red first and row by row.
    file.image_data = builders::bytes({0, 0});
    for (std::size_t c = 0; c < 3; ++c) {
        for (std::size_t y = 0; y < file.height; ++y) {
            for (std::size_t x = 0; x < file.width; ++x) file.image_data.push_back(sample(c, x, y));
        }
    }
    // 262144 bytes, one tile of 256 by 256 pixels with four one-byte samples. A picture of 600 by
    // 300 needs 3 by 2 of them.
    constexpr std::uint64_t budget = 256 * 256 * 4;
    const LayeredDocument document = read(write("merged.psd", file.build()), budget);
    ASSERT_EQ(document.layers.size(), 1u);
    // Without this check the pixel comparison below would also pass if all tiles had simply stayed
    // in memory.
    EXPECT_TRUE(document.store->has_scratch_file());
    EXPECT_LE(document.store->resident(), budget);
    const pictures::FloatImage pixels = all_pixels(pixels_of(document.layers[0]), document);
    for (std::size_t y = 0; y < file.height; ++y) {
        for (std::size_t x = 0; x < file.width; ++x) {
            const float* px = pixels.pixel(x, y);
            for (std::size_t c = 0; c < 3; ++c) {
                // An ASSERT stops at the first wrong sample; with 180000 pixels an EXPECT could
                // flood the log.
                ASSERT_NEAR(px[c], float(sample(c, x, y)) / 255, 1e-6) << x << ", " << y;
            }
            ASSERT_EQ(px[3], 1);
        }
    }
}

TEST_F(LayeredRead, AFlatPictureUnderALayeredNameIsOneLayer) {
    const Bytes rgba = raster_core::testing::encode_png({2, 1, {255, 0, 0, 128, 0, 255, 0, 255}});
    const fs::path jpeg = folder_ / "photo.psd";
    // Codec and container are spelled out because ffmpeg would otherwise choose them by the
    // extension, and .psd does not stand for a JPEG.
    ASSERT_TRUE(media_core::testing::run_ffmpeg(
        {"-f", "lavfi", "-i", "color=c=white:s=6x4", "-frames:v", "1", "-c:v", "mjpeg", "-f", "image2"}, jpeg));
    const fs::path exr = folder_ / "sky.psb";
    {
        // The inner block destroys the output file object at its end, which completes the file
        // before the table below has it read. WRITE_RGB stores no alpha, so this picture counts as
        // opaque.
        const std::vector<Imf::Rgba> pixels(3 * 5, Imf::Rgba(0.5f, 0.25f, 1.0f));
        Imf::RgbaOutputFile file(exr.c_str(), 3, 5, Imf::WRITE_RGB);
        file.setFrameBuffer(pixels.data(), 1, 3);
        file.writePixels(5);
    }
    const struct {
        fs::path path;
        std::uint32_t width, height;
        SampleKind kind;
        // The picture with alpha becomes "Layer 1" and the two without it "Background".
        const char* layer;
    } cases[] = {
        {write("cut-out.psd", rgba), 2, 1, SampleKind::U8, "Layer 1"},
        {jpeg, 6, 4, SampleKind::U8, "Background"},
        // Half floats are kept as floats.
        {exr, 3, 5, SampleKind::F32, "Background"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.filename().string());
        const LayeredDocument document = read(c.path);
        EXPECT_EQ(document.width, c.width);
        EXPECT_EQ(document.height, c.height);
        EXPECT_EQ(document.sample_kind, c.kind);
        EXPECT_EQ(document.resolution, 72);
        ASSERT_EQ(document.layers.size(), 1u);
        EXPECT_EQ(document.layers[0].name, c.layer);
        EXPECT_EQ(document.layers[0].blend, model::BlendMode::Normal);
    }
    const LayeredDocument cut_out = read(cases[0].path);
    const pictures::FloatImage pixels = all_pixels(pixels_of(cut_out.layers[0]), cut_out);
    // Colours stay straight: the half-transparent red keeps 1, 0, 0 beside its alpha of 128/255
    // and is not multiplied by it.
    EXPECT_EQ(pixels.samples, (std::vector<float>{1, 0, 0, 128.0f / 255, 0, 1, 0, 1}));
}

TEST_F(LayeredRead, RefusesWhatIsNotALayeredFileWithinTheLimit) {
    const Bytes hello{'h', 'e', 'l', 'l', 'o'};
    const fs::path at_limit = write("at-limit.psd", hello);
    // 4294967296 bytes are 4 GiB, one more than 32 bits can count, so a size cut to 32 bits would
    // come out as 0. The file is extended without writing data, which costs little disk space
    // where the file system supports holes.
    fs::resize_file(at_limit, 4294967296);
    const fs::path over_limit = write("over-limit.psd", hello);
    fs::resize_file(over_limit, 4294967297);
    const fs::path fifo = folder_ / "pipe.psd";
    // A plain open for reading waits on a pipe until somebody writes to it, so a reader that did
    // not rule this out would hang the test here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder_ / "folder.psd");
    const struct {
        fs::path path;
        const char* text;
    } cases[] = {
        {write("notes.psb", hello), kUnsupported},
        {write("empty.psd", {}), kUnsupported},
        // The size passes; the content is what fails.
        {at_limit, kUnsupported},
        {over_limit, "the file is too large"},
        {folder_ / "missing.psd", "No such file or directory"},
        {folder_ / "folder.psd", "Is a directory"},
        {fifo, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.filename().string());
        EXPECT_EQ(failure(c.path), c.text);
    }
}

TEST_F(LayeredRead, SpillsTilesPastTheBudgetAndReadsThemBack) {
    // This document's store has no budget limit, so the expected pixels do not depend on the
    // spilling under test.
    const LayeredDocument written = gradient_document(600, 300);
    const fs::path path = folder_ / "large.psd";
    ASSERT_TRUE(psd::write_psd_file(written, path));
    // One tile's worth: the layer's six tiles cannot all stay in memory.
    constexpr std::uint64_t budget = 256 * 256 * 4;
    const LayeredDocument document = read(path, budget);
    ASSERT_EQ(document.layers.size(), 1u);
    EXPECT_TRUE(document.store->has_scratch_file());
    EXPECT_LE(document.store->resident(), budget);
    // Compared without a tolerance, as both sides are samples read back from a tile store.
    EXPECT_EQ(all_pixels(pixels_of(document.layers[0]), document), all_pixels(pixels_of(written.layers[0]), written));
}

// How far into the file its layer section starts: after the header, the colour mode
// data and the image resources.
std::size_t layer_section_start(const Bytes& file) {
    // Reads a big-endian number. The upper bytes are widened before the shift, since 128 or more
    // shifted by 24 would not fit into an int.
    const auto u32_at = [&](std::size_t at) {
        return std::size_t(file[at]) << 24 | std::size_t(file[at + 1]) << 16 | std::size_t(file[at + 2]) << 8 |
               file[at + 3];
    };
    // The header takes 26 bytes, and each block after it is a four-byte length and then its data.
    // With no colour mode data and 100 bytes of resources, the resources start at 30 and the layer
    // section at 30 + 4 + 100 = 134.
    const std::size_t resources = 26 + 4 + u32_at(26);
    return resources + 4 + u32_at(resources);
}

// A square layer of one raw channel of four samples: more pixels than that when `side`
// is above 2.
builders::Layer one_channel(std::int32_t side) {
    // The bounds grow with the side while the data stays at four bytes: side 2 fits exactly, side
    // 40000 claims 1.6 billion samples.
    builders::Layer layer = record("Square");
    layer.bottom = side;
    layer.right = side;
    layer.channels = {{0, builders::raw_plane(builders::bytes({1, 2, 3, 4}))}};
    return layer;
}

TEST_F(LayeredRead, HostileFilesFailWithoutAllocatingWhatTheyClaim) {
    // A valid small file to start from. The rows made from it are cut or patched in one place, so
    // the expected error has a single cause.
    const Bytes good = psd::write_psd(gradient_document(40, 30)).value();
    const std::size_t layers = layer_section_start(good);
    const auto cut = [&](std::size_t size) { return Bytes(good.begin(), good.begin() + std::ptrdiff_t(size)); };
    Bytes wide = good;
    // The width field begins at byte 18 of the header. 300001 is one more than even the large
    // variant of the format allows.
    builders::patch_u32(wide, 18, 300001);
    Bytes many_records = layered({record("A")});
    // The layer count, after the section's and the layer information's lengths.
    const std::size_t count_at = layer_section_start(many_records) + 8;
    // The count becomes 0x2710, which is 10000 records where the file holds one.
    many_records[count_at] = 0x27;
    many_records[count_at + 1] = 0x10;
    // The length patched in below is just under 2 GiB, more than the 1 GiB the child process has
    // left, so reserving it on trust would not end in the expected error.
    Bytes long_channel = layered({one_channel(2)});
    // The one channel's length: after the count, the bounds and the channel count and id.
    builders::patch_u32(long_channel, layer_section_start(long_channel) + 10 + 16 + 2 + 2, 0x7fffffff);
    // A merged picture of more samples than the address space has room for, in a deflate
    // stream that could hold them but is no stream.
    builders::File huge_merged;
    // Three channels of 30000 by 30000 make 2.7 billion samples. Deflate shrinks data by about
    // 1032 to 1 at best, so 2700000 bytes could hold some 2.78 billion, and the size of the data
    // alone does not rule the claim out.
    huge_merged.width = 30000;
    huge_merged.height = 30000;
    huge_merged.image_data = Bytes(2700000, 0xff);
    // The two bytes make compression code 2, zip. The 0xff bytes that follow are no valid start of
    // a zlib stream, so decoding has to fail at its first step.
    huge_merged.image_data[0] = 0;
    huge_merged.image_data[1] = 2;
    const struct {
        const char* name;
        Bytes bytes;
        const char* text;
    } cases[] = {
        {"cut in the header", cut(20), kEndsEarly},
        {"a merged picture larger than memory", huge_merged.build(), "the image is damaged: broken zip channel data"},
        {"cut in the resources", cut(layers - 2), kEndsEarly},
        {"cut in the layer records", cut(layers + 40), kEndsEarly},
        {"cut in the channel data", cut(layers + (good.size() - layers) / 2), kEndsEarly},
        {"wider than a PSD may be", wide, "the image is damaged: impossible canvas size"},
        {"more records than there are", many_records, kEndsEarly},
        {"a channel longer than the file", long_channel, kEndsEarly},
        {"bounds larger than the channel", layered({one_channel(40000)}),
         "the image is damaged: short raw channel (layer \"Square\")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = write("hostile.psd", c.bytes);
        // In a child whose address space ends 1 GiB past what it uses now, so that a buffer
        // sized from a field the file does not back is refused where it would otherwise
        // only be reserved.
        const int code = platform::testing::exit_code_of_child([&] {
            // Address sanitizer reserves a vast range of addresses for its own records, so under
            // it no limit is set and only the error text is checked.
            if (!platform::testing::kAddressSanitizer) {
                std::ifstream statm("/proc/self/statm");
                std::uint64_t pages = 0;
                statm >> pages;
                // The first number in statm is the process size in pages. With 50000 pages of 4096
                // bytes the limit is 204800000 + 1073741824 = 1278541824 bytes.
                const rlim_t room = pages * std::uint64_t(::sysconf(_SC_PAGESIZE)) + (std::uint64_t{1} << 30);
                const rlimit limit{room, room};
                if (::setrlimit(RLIMIT_AS, &limit) != 0) return 3;
            }
            // Nothing may leave the child: it would go on running the tests.
            try {
                // Runs under the limit, so an allocation refused in the reader has to come back as
                // the expected text; an exception that gets out ends as code 4.
                const auto document = read_layered_document(path);
                if (document) return 1;
                if (document.error() == c.text) return 0;
                std::fprintf(stderr, "failed with \"%s\"\n", document.error().c_str());
                return 2;
            } catch (...) {
                return 4;
            }
        });
        // 0 means the expected error. 1 is a file that was read after all, 2 another error, which
        // the child prints, 3 a limit that could not be set, and 4 an exception.
        EXPECT_EQ(code, 0);
    }
}

}  // namespace
}  // namespace importing
