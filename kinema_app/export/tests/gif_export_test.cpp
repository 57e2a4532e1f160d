// The animated GIF writer, its files read back with giflib: timing, looping, disposal,
// transparency, colours, and what a failure or a cancel leaves behind.
#include <gif_lib.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "eval_fixtures.hpp"
#include "expected_matchers.hpp"
#include "export/format_export.hpp"
#include "export/gif_timing.hpp"
#include "file_contents.hpp"
#include "model/scene/frame_conversion.hpp"
#include "model/ui_strings.hpp"
#include "png_io.hpp"
#include "render/render_session.hpp"

using platform::testing::Succeeded;
namespace fs = std::filesystem;

namespace exports {
namespace {

// The expected values come from two steps: the frame time is rounded to a whole millisecond, then
// cut down to hundredths. At 15 frames a second 66.67 ms becomes 67 ms and then 6; at 12 a second
// 83.33 ms becomes 83 and then 8. Rounding straight to hundredths would give 7 for the first. The
// result is held at 65535, the largest value of the format's 16-bit delay field, and a rate of 0
// gives that cap as well.
TEST(GifTiming, DelaysAreWholeMillisecondsCutToHundredths) {
    const struct {
        double rate;
        std::uint16_t want;
    } cases[] = {
        {15, 6},
        {12, 8},
        {50, 2},
        {1, 100},
        {30, 3},
        {1000.0 / 665, 66},  // 665 ms, cut down
        {2000.0 / 1333, 66},  // 666.5 ms rounds away from zero to 667
        {1000.0 / 655359, 65535},
        {1000.0 / 655360, 65535},
        {0, 65535},
    };
    // The rows on both sides of 65536 pin the cap: 655359 ms is cut to 65535 by itself, while
    // 655360 ms would give 65536, which no longer fits in 16 bits.
    for (const auto& c : cases) EXPECT_EQ(gif_frame_delay(c.rate), c.want) << c.rate;
    EXPECT_EQ(gif_frame_delay(1000.0 / 655350), 65535) << "the last delay below the cap";
    EXPECT_EQ(gif_frame_delay(1000.0 / 655340), 65534);
}

// The count is the range's length times the rate, rounded up: 2.1 s at 15 is 31.5, so 32 frames. A
// tiny excess must not add a frame, as 2 + 1e-9 s gives 30.000000015 and stays at 30. A range
// shorter than one frame still gives 1, and a product too large for 64 bits gives UINT64_MAX
// instead of an overflowing conversion.
TEST(GifTiming, FramesCoverTheRangeWithAtLeastOne) {
    const struct {
        double rate, start, end;
        std::uint64_t want;
    } cases[] = {
        {15, 0, 2, 30},   {15, 0, 0.01, 1}, {30, 0, 0.5, 15}, {15, 0, 2 + 1e-9, 30},
        {15, 0, 2.1, 32}, {15, 1, 3, 30},   {50, 0, 1e-9, 1}, {1, 0, 1e300, UINT64_MAX},
    };
    // The row from 1 to 3 gives the same 30 frames as the row from 0 to 2, so the count depends on
    // the length of the range and not on where it starts.
    for (const auto& c : cases) {
        EXPECT_EQ(gif_frame_count(c.rate, c.start, c.end), c.want) << c.rate << " over " << c.start << ".." << c.end;
    }
}

// A folder of its own for each test, removed with everything in it.
struct Folder {
    fs::path path;
    // mkdtemp replaces the X characters in the buffer it is given, so the pattern has to be a
    // writable string that lives through the call.
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "gif-export-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    // The tests declare their folder before the GIF they read from it, so the file is closed
    // before this destructor removes the directory.
    ~Folder() { fs::remove_all(path); }
    // Directory iteration has no fixed order, so callers compare the names only when one file is
    // expected and otherwise check just the number of entries.
    std::vector<fs::path> entries() const {
        std::vector<fs::path> names;
        for (const auto& e : fs::directory_iterator(path)) names.push_back(e.path().filename());
        return names;
    }
};

// Counts the reports; sets the cancel flag once `cancel_after` frames are done.
struct Progress final : ExportProgress {
    std::vector<double> reports;
    // The largest possible value is never reached by the number of reports, so a test that leaves
    // it alone is never cancelled.
    std::size_t cancel_after = std::numeric_limits<std::size_t>::max();
    // The answer follows from the reports received so far. With cancel_after at 10 it turns true
    // right after the tenth report, which makes the point of cancelling exact and free of timing.
    bool cancelled() const override { return reports.size() >= cancel_after; }
    void report(double fraction) override { reports.push_back(fraction); }
};

// Red on the left half of a w × h composition, over `background`.
std::shared_ptr<const model::Project> half_red(std::uint32_t w, std::uint32_t h, model::Color background) {
    // The width is halved as an integer, so callers pass even widths to get two equal halves. The
    // composition has the id 1, which the tests that open a render session themselves rely on.
    auto project = std::make_shared<model::Project>();
    model::Composition c = render::testing::comp(1, w, h);
    c.background = background;
    c.layers = {render::testing::solid_layer(1, w / 2, h)};
    project->comps = {c};
    return project;
}

constexpr model::Color kOpaqueBlue{0.1, 0.3, 0.9, 1};
// White with an alpha of 0: the colour channels are full, so code that judged a pixel by its
// colour and not by its alpha would show white here.
constexpr model::Color kClear{1, 1, 1, 0};

// Neither the start nor the frame rate is set, so the frame counts in these tests rest on the
// defaults: 2 seconds giving 30 frames means 15 a second from 0. The progress object is held by
// pointer and has to outlive the export.
FormatExport gif_job(std::shared_ptr<const model::Project> project, const fs::path& path, double end,
                     Progress& progress) {
    FormatExport job;
    job.project = project;
    // This pointer leads into the project, which stays alive because the job shares its ownership.
    // A test that points it at another composition must keep that one alive itself.
    job.composition = &project->comps.front();
    job.settings.path = path.string();
    job.settings.format = ExportFormat::Gif;
    job.end = end;
    // The composition's own size, which a test can overwrite afterwards to have the picture
    // scaled.
    job.width = job.composition->width;
    job.height = job.composition->height;
    job.progress = &progress;
    return job;
}

// Closing also frees the saved images and palettes, so pointers into them must not be used once
// the GifFile is gone. The null argument means that no error code is wanted.
struct GifClose {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifFile = std::unique_ptr<GifFileType, GifClose>;

// Reads the complete file into memory, so the tests can look at the frames in any order. A failure
// to open or decode is recorded here and gives null, which callers must check before they use the
// result. On the early return the unique_ptr closes the file.
GifFile read_gif(const fs::path& path) {
    int error = 0;
    GifFile gif(DGifOpenFileName(path.c_str(), &error));
    EXPECT_NE(gif, nullptr) << GifErrorString(error);
    if (gif && DGifSlurp(gif.get()) != GIF_OK) {
        ADD_FAILURE() << GifErrorString(gif->Error);
        return nullptr;
    }
    return gif;
}

// The looping extension stands before the first image, so giflib attaches it to that image; at
// least one image must therefore have been read. The extension arrives as two blocks: the
// eleven-byte application name, then three data bytes, a 1 followed by the repeat count with its
// low byte first. A count of 0 means no end.
bool loops_forever(const GifFileType& gif) {
    const SavedImage& first = gif.SavedImages[0];
    // Stopping one block early guarantees that there is a following block to read as the data.
    for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock& name = first.ExtensionBlocks[i];
        const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
        if (name.Function == APPLICATION_EXT_FUNC_CODE && name.ByteCount == 11 &&
            std::memcmp(name.Bytes, "NETSCAPE2.0", 11) == 0) {
            return data.ByteCount == 3 && data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0;
        }
    }
    return false;
}

// giflib searches the frame's extension blocks for the graphics control and reports an error when
// there is none, so a frame written without one fails here. The block starts zeroed, which keeps
// the returned values defined even then.
GraphicsControlBlock control_of(GifFileType& gif, int frame) {
    GraphicsControlBlock control{};
    EXPECT_EQ(DGifSavedExtensionToGCB(&gif, frame, &control), GIF_OK) << "frame " << frame;
    return control;
}

// Two seconds at 15 a second are 30 frames. Each is shown for 6 hundredths, so the file plays in
// 1.8 s: the delay is cut to what the format can hold, and no frames are added to make up for it.
TEST(GifExport, TwoSecondsAtFifteenFramesASecondLoopForever) {
    Folder folder;
    Progress progress;
    const fs::path path = folder.path / "loop.gif";
    const auto project = half_red(8, 6, kOpaqueBlue);
    const auto written = export_gif(gif_job(project, path, 2, progress));
    ASSERT_THAT(written, Succeeded());
    EXPECT_EQ(*written, path.string());

    const auto bytes = platform::testing::read_file(path);
    // The size is asserted first because the next checks read the six header bytes and the last
    // byte.
    ASSERT_GE(bytes.size(), 7u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
    EXPECT_EQ(bytes.back(), 0x3B) << "the trailer ends the file";

    const GifFile gif = read_gif(path);
    ASSERT_NE(gif, nullptr);
    EXPECT_EQ(gif->SWidth, 8);
    EXPECT_EQ(gif->SHeight, 6);
    ASSERT_NE(gif->SColorMap, nullptr);
    // GIF palettes have a power of two of entries, and 2 is the smallest. The global one can stay
    // that small because every frame brings its own.
    EXPECT_EQ(gif->SColorMap->ColorCount, 2) << "the minimal global table";
    ASSERT_EQ(gif->ImageCount, 30);
    EXPECT_TRUE(loops_forever(*gif));
    for (int i = 0; i < gif->ImageCount; ++i) {
        const GraphicsControlBlock control = control_of(*gif, i);
        EXPECT_EQ(control.DelayTime, 6) << "frame " << i;
        EXPECT_EQ(control.DisposalMode, DISPOSE_BACKGROUND) << "frame " << i;
        EXPECT_EQ(control.TransparentColor, NO_TRANSPARENT_COLOR) << "an opaque frame, frame " << i;
        const GifImageDesc& desc = gif->SavedImages[i].ImageDesc;
        // Every frame covers the complete canvas and not just the part that changed, so each can
        // be decoded without the frames before it.
        EXPECT_EQ(std::vector<int>({desc.Left, desc.Top, desc.Width, desc.Height}), std::vector<int>({0, 0, 8, 6}));
        ASSERT_NE(desc.ColorMap, nullptr) << "every frame has its own palette";
        EXPECT_LE(desc.ColorMap->ColorCount, 256);
    }
    ASSERT_EQ(progress.reports.size(), 30u);
    // There is one report for each finished frame, as finished frames over all frames: 1/30 first,
    // and 30/30 last, which is exactly 1.
    EXPECT_DOUBLE_EQ(progress.reports[0], 1.0 / 30);
    EXPECT_EQ(progress.reports.back(), 1.0);
    EXPECT_THAT(folder.entries(), testing::ElementsAre("loop.gif")) << "no temporary file is left";
}

// 0.01 s at 15 a second is 0.15 of a frame, which is raised to one. That single frame is also the
// last, so the only report is 1.
TEST(GifExport, AHundredthOfASecondIsOneFrame) {
    Folder folder;
    Progress progress;
    const fs::path path = folder.path / "short.gif";
    const auto project = half_red(4, 2, kOpaqueBlue);
    ASSERT_THAT(export_gif(gif_job(project, path, 0.01, progress)), Succeeded());
    const GifFile gif = read_gif(path);
    ASSERT_NE(gif, nullptr);
    EXPECT_EQ(gif->ImageCount, 1);
    EXPECT_TRUE(loops_forever(*gif));
    EXPECT_EQ(progress.reports, std::vector<double>{1.0});
}

// The frame's pixels as RGB through its palette; the transparent index as -1 in `clear`.
struct Decoded {
    std::vector<std::uint8_t> rgb;
    // One flag for a pixel, against three bytes in rgb. A clear pixel still gets the colour of its
    // palette entry there, so this flag has to be looked at before any colour is compared.
    std::vector<bool> clear;
};
// Needs a frame with a palette of its own, since the global one is not consulted.
Decoded decode(GifFileType& gif, int frame) {
    const SavedImage& image = gif.SavedImages[frame];
    const int transparent = control_of(gif, frame).TransparentColor;
    const ColorMapObject& map = *image.ImageDesc.ColorMap;
    Decoded out;
    const int pixels = image.ImageDesc.Width * image.ImageDesc.Height;
    for (int i = 0; i < pixels; ++i) {
        const int index = image.RasterBits[i];
        EXPECT_LT(index, map.ColorCount);
        const GifColorType c = map.Colors[index];
        out.rgb.insert(out.rgb.end(), {c.Red, c.Green, c.Blue});
        // In an opaque frame the transparent index is NO_TRANSPARENT_COLOR, which is -1. Pixel
        // indices run from 0 to 255, so no pixel counts as clear there.
        out.clear.push_back(index == transparent);
    }
    return out;
}

TEST(GifExport, ClearPixelsUseTheTransparentIndexInEveryFrame) {
    Folder folder;
    Progress progress;
    const fs::path path = folder.path / "clear.gif";
    const auto project = half_red(6, 2, kClear);
    ASSERT_THAT(export_gif(gif_job(project, path, 0.2, progress)), Succeeded());
    const GifFile gif = read_gif(path);
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(gif->ImageCount, 3);
    // Two rows of six pixels: the red layer is 6 / 2 = 3 wide, so the last three of each row show
    // the clear background.
    const std::vector<bool> right_half_clear = {false, false, false, true, true, true,
                                                false, false, false, true, true, true};
    for (int i = 0; i < gif->ImageCount; ++i) {
        const GraphicsControlBlock control = control_of(*gif, i);
        EXPECT_NE(control.TransparentColor, NO_TRANSPARENT_COLOR) << "frame " << i;
        EXPECT_EQ(control.DisposalMode, DISPOSE_BACKGROUND) << "cleared between frames, frame " << i;
        const Decoded pixels = decode(*gif, i);
        EXPECT_EQ(pixels.clear, right_half_clear) << "frame " << i;
        for (std::size_t p = 0; p < 12; ++p) {
            if (pixels.clear[p]) continue;
            EXPECT_EQ(pixels.rgb[3 * p], 255) << "the red half stays opaque red, pixel " << p;
        }
    }
}

// The written file is compared with a second rendering of the same project at the same size, so
// the differences measured are those of the palette and not of the drawing.
TEST(GifExport, ColoursStayCloseToTheRenderedFrame) {
    // Many colours: a layer at 0.6 opacity off the pixel grid, scaled down so that its
    // edges blend; over a clear or a barely visible background every pixel that is not
    // fully clear is opaque in the GIF, with its own colour.
    const struct {
        const char* name;
        model::Color background;
    } cases[] = {{"over blue", kOpaqueBlue}, {"over clear", kClear}, {"over faint white", {1, 1, 1, 1.2 / 255}}};
    // The faint background has an alpha of 1.2 / 255, which is 1 in eight bits. That is not 0, so
    // those pixels must be opaque in the GIF, while those over the clear ground must be
    // transparent.
    for (const auto& row : cases) {
        const std::string name = row.name;
        auto project = std::make_shared<model::Project>();
        model::Composition c = render::testing::comp(1, 64, 48);
        c.background = row.background;
        model::Layer layer = render::testing::solid_layer(1, 40, 30);
        layer.transform.opacity = model::Prop<double>{0.6, {}};
        layer.transform.position = model::Prop<model::Vec3>{model::Vec3{7.3, 5.6, 0}, {}};
        c.layers = {layer};
        project->comps = {c};

        Folder folder;
        Progress progress;
        const fs::path path = folder.path / "colours.gif";
        FormatExport job = gif_job(project, path, 0.05, progress);
        // The composition is 64 × 48, so this job has to be drawn at well under half its size; the
        // reference session is opened with the same 27 × 20.
        job.width = 27;
        job.height = 20;
        ASSERT_THAT(export_gif(job), Succeeded()) << name;
        const GifFile gif = read_gif(path);
        ASSERT_NE(gif, nullptr) << name;
        ASSERT_EQ(gif->ImageCount, 1) << name;
        const Decoded pixels = decode(*gif, 0);

        render::RenderSession session = render::open_render_session(project, 1, std::nullopt, 27, 20, {});
        const auto picture = render::render_offscreen_frame(session, 0);
        ASSERT_THAT(picture, Succeeded());
        const auto want = model::scene::frame_to_rgba8(*picture);
        ASSERT_EQ(want.size(), 27u * 20 * 4);
        int worst = 0;
        double total = 0;
        for (std::size_t p = 0; p < 27 * 20; ++p) {
            // A pixel may be clear in the GIF exactly where its eight-bit alpha is 0. This is
            // checked before the colours, since a clear pixel's palette colour means nothing and
            // is skipped.
            ASSERT_EQ(pixels.clear[p], want[4 * p + 3] == 0) << name << ", pixel " << p;
            if (pixels.clear[p]) continue;
            for (std::size_t ch = 0; ch < 3; ++ch) {
                const int error = std::abs(int(pixels.rgb[3 * p + ch]) - int(want[4 * p + ch]));
                worst = std::max(worst, error);
                total += error;
            }
        }
        EXPECT_LE(worst, 12) << name;
        // The mean is taken over all 1620 channel values, including those of clear pixels, which
        // add no error. The total may thus reach 3240, and the limit is looser in the case with a
        // clear ground.
        EXPECT_LE(total / (27 * 20 * 3), 2.0) << name;
    }
}

// A composition of `w` × `h` over a clear ground holding a side × side picture (asset 5)
// whose pixels come from `pixel(x, y, rgba)`.
template <class Pixel>
std::shared_ptr<const model::Project> picture_project(std::uint32_t w, std::uint32_t h, std::uint32_t side,
                                                      Pixel pixel) {
    // The buffer starts zeroed, so a pixel the callback does not write stays fully clear. The
    // sizes are widened before they are multiplied, which keeps the product out of 32-bit
    // arithmetic.
    raster_core::testing::Rgba picture{side, side, std::vector<std::uint8_t>(std::size_t(side) * side * 4)};
    for (std::uint32_t y = 0; y < side; ++y) {
        for (std::uint32_t x = 0; x < side; ++x) pixel(x, y, &picture.pixels[(std::size_t(y) * side + x) * 4]);
    }
    auto project = std::make_shared<model::Project>();
    model::Asset asset;
    asset.id = 5;
    // The picture travels inside the project as PNG bytes, so no file is needed. The image layer
    // finds it by the asset id 5, and the two numbers have to agree.
    asset.embedded =
        model::Embedded{"image/png", std::make_shared<const model::Bytes>(raster_core::testing::encode_png(picture))};
    project->assets = {asset};
    model::Composition c = render::testing::comp(1, w, h);
    c.background = kClear;
    c.layers = {render::testing::layer_of(1, model::content::Image{5})};
    project->comps = {c};
    return project;
}

TEST(GifExport, AFewClearPixelsAmongManyColoursStayClear) {
    // A smooth gradient of thousands of colours with a short clear line through it.
    const auto project = picture_project(96, 96, 96, [](std::uint32_t x, std::uint32_t y, std::uint8_t* p) {
        // Red and green grow by more than 2 for each step, so the 9216 pixels all have different
        // colours and must be squeezed into at most 256 palette entries. Blue peaks at 190 * 127 /
        // 95 = 254 and stays within a byte.
        p[0] = std::uint8_t(x * 255 / 95);
        p[1] = std::uint8_t(y * 255 / 95);
        p[2] = std::uint8_t((x + y) * 127 / 95);
        p[3] = (y == 40 && x >= 30 && x < 36) ? 0 : 255;
    });
    render::RenderSession session = render::open_render_session(project, 1, std::nullopt, 96, 96, {});
    const auto picture = render::render_offscreen_frame(session, 0);
    ASSERT_THAT(picture, Succeeded());
    const auto want = model::scene::frame_to_rgba8(*picture);
    std::size_t clear = 0;
    for (std::size_t p = 0; p < 96 * 96; ++p) clear += want[4 * p + 3] == 0;
    // Without a clear pixel the comparison below would prove nothing, and with many of them the
    // transparent entry would be easy to keep. Both bounds are checked on the rendered frame.
    ASSERT_GT(clear, 0u);
    ASSERT_LT(clear, 20u) << "only a few clear pixels";

    Folder folder;
    Progress progress;
    const fs::path path = folder.path / "few.gif";
    ASSERT_THAT(export_gif(gif_job(project, path, 0.05, progress)), Succeeded());
    const GifFile gif = read_gif(path);
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(gif->ImageCount, 1);
    const Decoded pixels = decode(*gif, 0);
    for (std::size_t p = 0; p < 96 * 96; ++p) {
        EXPECT_EQ(pixels.clear[p], want[4 * p + 3] == 0) << "pixel " << p;
    }
}

TEST(GifExport, AFileLargerThanTheWriteBufferIsWholeAndReadable) {
    // Grey noise barely compresses: six frames of 128 × 128 make well over 64 KiB.
    const auto project = picture_project(128, 128, 128, [](std::uint32_t x, std::uint32_t y, std::uint8_t* p) {
        // The grey comes from the pixel's position alone, so each run gets the same noise and the
        // size check below stays stable. The unsigned products may wrap around.
        std::uint32_t h = x * 73856093u ^ y * 19349663u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        p[0] = p[1] = p[2] = std::uint8_t(h >> 24);
        p[3] = 255;
    });
    Folder folder;
    Progress progress;
    const fs::path path = folder.path / "large.gif";
    ASSERT_THAT(export_gif(gif_job(project, path, 0.4, progress)), Succeeded());
    // Six frames hold 6 * 16384 = 98304 one-byte indices. A file above 102400 bytes is larger than
    // that, so compression has gained nothing and the output has passed through the buffer more
    // than once.
    EXPECT_GT(fs::file_size(path), 100u * 1024);
    const GifFile gif = read_gif(path);
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(gif->ImageCount, 6);
    const Decoded first = decode(*gif, 0);
    for (int i = 1; i < gif->ImageCount; ++i) {
        // Colours are compared and not indices, since each frame has its own palette. A byte lost
        // or doubled at a buffer boundary would damage a later frame and show up here.
        EXPECT_EQ(decode(*gif, i).rgb, first.rgb) << "a still picture, frame " << i;
    }
    EXPECT_THAT(folder.entries(), testing::ElementsAre("large.gif"));
}

TEST(GifExport, AnUnwritableTargetFailsBeforeAnyFrame) {
    Folder folder;
    const fs::path read_only = folder.path / "read-only.gif";
    std::ofstream(read_only) << "old";
    // Only the owner's read permission remains. Replacing a file by renaming needs write access to
    // its folder and not to the file, so a read-only target has to be refused by a check of its
    // own.
    fs::permissions(read_only, fs::perms::owner_read);
    fs::create_directory(folder.path / "folder.gif");
    const struct {
        const char* name;
        fs::path path;
        std::string want;
    } cases[] = {
        {"a folder", folder.path / "folder.gif", "the target is a folder"},
        {"a read-only file", read_only, "the file is read-only"},
        {"a missing folder", folder.path / "missing" / "a.gif", "No such file or directory"},
    };
    const auto project = half_red(4, 2, kOpaqueBlue);
    for (const auto& c : cases) {
        Progress progress;
        const auto written = export_gif(gif_job(project, c.path, 1, progress));
        ASSERT_FALSE(written) << c.name;
        EXPECT_EQ(written.error().text, c.want) << c.name;  // no temporary file's name in it
        EXPECT_TRUE(progress.reports.empty()) << c.name << ": nothing was drawn";
    }
    EXPECT_EQ(platform::testing::text_of(read_only), "old");
    // The two entries are the ones made above, so the missing folder was not created either.
    EXPECT_EQ(folder.entries().size(), 2u) << "no temporary file";
}

TEST(GifExport, CancellingLeavesTheTargetAsItWas) {
    const struct {
        const char* name;
        bool existed;
    } cases[] = {{"no file before", false}, {"a file before", true}};
    for (const auto& c : cases) {
        Folder folder;
        Progress progress;
        // The job has 30 frames, so the flag turns true a third of the way through, when frames
        // have already been written.
        progress.cancel_after = 10;
        const fs::path path = folder.path / "cancelled.gif";
        if (c.existed) std::ofstream(path) << "old";
        const auto project = half_red(4, 2, kOpaqueBlue);
        const auto written = export_gif(gif_job(project, path, 2, progress));
        ASSERT_FALSE(written) << c.name;
        EXPECT_EQ(written.error().text, model::ui_strings().text(model::UiRow::ExportCancelled)) << c.name;
        // Exactly ten reports mean that the flag is looked at before the next frame is finished.
        EXPECT_EQ(progress.reports.size(), 10u) << c.name;
        EXPECT_EQ(fs::exists(path), c.existed) << c.name;
        if (c.existed) {
            EXPECT_EQ(platform::testing::text_of(path), "old") << c.name;
        }
        EXPECT_EQ(folder.entries().size(), c.existed ? 1u : 0u) << c.name << ": no temporary file";
    }
}

TEST(GifExport, FailuresEndTheExportWithTheirTextAndWriteNothing) {
    Folder folder;
    // GIF stores each side in 16 bits, so 65536 is one more than the largest width it can hold.
    const auto wide = half_red(65536, 1, kOpaqueBlue);
    const auto project = half_red(4, 2, kOpaqueBlue);
    // A copy with an id the project does not have. The table keeps its address, so it must live
    // until the loop ends.
    model::Composition gone = project->comps.front();
    gone.id = 9;
    const struct {
        const char* name;
        std::shared_ptr<const model::Project> project;
        const model::Composition* composition;
        fs::path path;
        std::string want;
    } cases[] = {
        {"a side of 65536, refused as it is drawn", wide, &wide->comps.front(), folder.path / "wide.gif",
         "the picture is too large (65536 x 1 pixels)"},
        {"a render failure", project, &gone, folder.path / "gone.gif", "the composition 9 does not exist"},
        {"a missing folder", project, &project->comps.front(), folder.path / "missing" / "a.gif",
         "No such file or directory"},
    };
    for (const auto& c : cases) {
        Progress progress;
        FormatExport job = gif_job(c.project, c.path, 0.1, progress);
        // Replaces the pointer set by gif_job, while the size stays that of the project's first
        // composition. For the copy with the id 9 the failure thus comes from the lookup by id and
        // not from a bad size.
        job.composition = c.composition;
        const auto written = export_gif(job);
        ASSERT_FALSE(written) << c.name;
        EXPECT_EQ(written.error().text, c.want) << c.name;  // no temporary file's name in it
    }
    EXPECT_TRUE(folder.entries().empty());
}

}  // namespace
}  // namespace exports
