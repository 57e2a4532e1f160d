/*
 * Checks the logo from the single picture operations up to the drawn component. The plain tests
 * feed small hand-made pictures whose results can be worked out on paper. The `LogoTest` cases go
 * through `logo_image` with a cache of their own, or draw a `BrandLogo`, which fills the
 * application's cache instead. Several compare the exact log lines, because the number of warnings
 * shows whether a size was tried again or answered from the cache.
 */
#include "ui/logo/brand_logo.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "captured_log.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "painted.hpp"
#include "ui/logo/logo_cache.hpp"

namespace ui::logo {
namespace {

using platform::testing::CapturedLog;
using platform::testing::LogLine;
using ui::testing::alpha;
using ui::testing::blue;
using ui::testing::green;
using ui::testing::red;

// A whole expected log line, with the level and target the logo code writes under.
LogLine warning(std::string message) { return {platform::log::Level::Warn, "ui::logo", std::move(message)}; }

// A red square on a 100-unit canvas, from `from` to `to` on both axes.
std::string red_square(int from, int to) {
    // The canvas has 100 units, so the arguments read as percentages: 20 to 80 leaves a 20 %
    // margin on each side.
    const std::string at = std::to_string(from), side = std::to_string(to - from);
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
           R"(<rect x=")" +
           at + R"(" y=")" + at + R"(" width=")" + side + R"(" height=")" + side + R"(" fill="#ff0000"/></svg>)";
}

// A document whose renderer answers every picture with `bytes`, whatever its size.
class FixedPictureDocument final : public gui::SvgDocument {
public:
    // Lets a test hand over a picture of the wrong length, which `logo_alpha_bounds` must notice
    // by counting the bytes.
    explicit FixedPictureDocument(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    gui::Size size() const override { return {10, 10}; }
    std::vector<std::uint8_t> render_rgba(std::uint32_t, std::uint32_t, float, gui::Point) const override {
        return bytes_;
    }

private:
    std::vector<std::uint8_t> bytes_;
};

class LogoTest : public gui::testing::GuiTest {
protected:
    // Drops the lines logged before this test, so that each comparison sees only its own.
    LogoTest() { CapturedLog::instance().take(); }
    std::shared_ptr<const gui::BgraImage> image_of(const std::string& source, std::uint32_t n) {
        return logo_image(cache, app.platform(), source, n);
    }
    // New for each test, so no tree, master or failed size carries over; the gtest fixture is
    // built afresh every time.
    LogoCache cache;
};

TEST(LogoPixelSize, RoundsHalfAwayFromZeroAndStaysWithinOneAndTheLargestValue) {
    struct Case {
        float size, scale;
        std::uint32_t pixels;
    };
    // 2.5 tells rounding away from zero, 3, from rounding to even, 2; 10.25 × 2 is 20.5 and gives
    // 21. Negative and NaN sizes rise to 1, and 1e12 stops at the largest value.
    const Case cases[] = {
        {16, 1, 16},     {16, 2, 32}, {0.2f, 1, 1},          {2.5f, 1, 3},
        {10.25f, 2, 21}, {-4, 1, 1},  {std::nanf(""), 1, 1}, {1e12f, 1, std::numeric_limits<std::uint32_t>::max()},
    };
    for (const Case& c : cases) EXPECT_EQ(logo_pixel_size(c.size, c.scale), c.pixels) << c.size << " × " << c.scale;
}

TEST(SharpenAmount, IsStrongerBelow21PixelsAndNoneAbove32) {
    struct Case {
        std::uint32_t n;
        std::optional<float> amount;
    };
    // 20 and 21, then 32 and 33, are the neighbours on either side of the two limits.
    const Case cases[] = {{1, 0.6f}, {16, 0.6f}, {20, 0.6f}, {21, 0.4f}, {32, 0.4f}, {33, std::nullopt}, {1024, {}}};
    for (const Case& c : cases) EXPECT_EQ(sharpen_amount(c.n), c.amount) << c.n;
}

TEST(Sharpen, PushesAnEdgeApartAndLeavesAFlatPictureAlone) {
    // In a flat picture the blur equals the value itself, so there is no difference to enlarge.
    std::vector<float> flat(3 * 3 * 4, 100.0f);
    sharpen(flat, 3, 0.6f);
    for (float v : flat) EXPECT_FLOAT_EQ(v, 100.0f);

    // A picture of another size than n × n is left as it is.
    std::vector<float> ramp = {0, 50, 100, 150, 200, 250, 0, 50};
    const std::vector<float> before = ramp;
    // A 2 × 2 picture needs 16 floats and this one has 8.
    sharpen(ramp, 2, 0.6f);
    EXPECT_EQ(ramp, before);
    // Here n itself is past the limit, which is tested before the size is multiplied out.
    sharpen(ramp, 0xffffffffu, 0.6f);
    EXPECT_EQ(ramp, before);

    // Left column 0, the rest 200: along a row the blur is 50 | 150 | 200.
    std::vector<float> edge(3 * 3 * 4, 200.0f);
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t c = 0; c < 4; ++c) edge[y * 12 + c] = 0;
    }
    sharpen(edge, 3, 0.4f);
    // This is -20: sharpening does not clamp, and the negative value is left for `to_bytes`.
    EXPECT_FLOAT_EQ(edge[0], 0 + (0 - 50) * 0.4f);
    EXPECT_FLOAT_EQ(edge[4], 200 + (200 - 150) * 0.4f);
    EXPECT_FLOAT_EQ(edge[8], 200.0f);
}

TEST(ToBgra, UndoesPremultiplyingAndSwapsRedAndBlue) {
    // Four pixels, one for each path: opaque is only swapped, half transparent is divided by its
    // alpha, fully transparent loses its colour, and a red of 200 above its alpha of 100 is held
    // at 255.
    const std::vector<std::uint8_t> rgba = {10, 20, 30, 255, 64, 32, 0, 128, 9, 9, 9, 0, 200, 0, 0, 100};
    std::vector<std::uint8_t> converted = rgba;
    const std::uint8_t* buffer = converted.data();
    const std::optional<gui::BgraImage> image = to_bgra(std::move(converted), 2);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->bytes.data(), buffer);  // converted in place, never copied
    EXPECT_EQ(image->width, 2u);
    EXPECT_EQ(image->bytes, (std::vector<std::uint8_t>{30, 20, 10, 255, 0, 64, 128, 128, 0, 0, 0, 0, 0, 0, 255, 100}));
    // Bytes that are not n × n pixels make no image.
    EXPECT_FALSE(to_bgra(rgba, 3).has_value());
    // One pixel short: 12 bytes where 2 × 2 needs 16.
    EXPECT_FALSE(to_bgra(std::vector<std::uint8_t>(rgba.begin(), rgba.end() - 4), 2).has_value());
    EXPECT_FALSE(to_bgra({}, 0).has_value());
}

TEST(ToBytes, RoundsClampsAndTurnsNonFiniteValuesToZero) {
    const float inf = std::numeric_limits<float>::infinity();
    // Values on both sides of each rounding step and each end of the range. Infinity gives 0 and
    // not 255, since the finite test comes before the clamp.
    const std::vector<float> picture = {-3, 0.49f, 0.5f, 254.5f, 300, std::nanf(""), inf, -inf};
    EXPECT_EQ(to_bytes(picture), (std::vector<std::uint8_t>{0, 0, 1, 255, 255, 0, 0, 0}));
}

TEST(ResampleLanczos, RefusesInputsItCannotReadSafely) {
    constexpr std::uint32_t side = 4;
    const std::vector<float> source(side * side * 4, 255.0f);
    const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::size_t floats;
        std::uint32_t side, n;
        SourceRect from;
    };
    // Each row spoils one input of a call that is otherwise valid, so a failure names the check
    // that let it through.
    const Case cases[] = {
        {"a short buffer", source.size() - 1, side, 2, {0, 0, 4, 4}},
        {"a side the buffer does not hold", source.size(), side + 1, 2, {0, 0, 4, 4}},
        {"no source side", 0, 0, 2, {0, 0, 0, 0}},
        {"no target side", source.size(), side, 0, {0, 0, 4, 4}},
        {"a target past the largest logo", source.size(), side, kLargestLogo + 1, {0, 0, 4, 4}},
        {"the largest target side", source.size(), side, 0xffffffffu, {0, 0, 4, 4}},
        {"a NaN origin", source.size(), side, 2, {nan, 0, 4, 4}},
        {"an infinite width", source.size(), side, 2, {0, 0, inf, 4}},
        {"an infinite origin", source.size(), side, 2, {0, -inf, 4, 4}},
        {"a zero width", source.size(), side, 2, {0, 0, 0, 4}},
        {"a negative height", source.size(), side, 2, {0, 4, 4, -4}},
        {"a rectangle past the source", source.size(), side, 2, {1, 0, 4, 4}},
        {"a huge rectangle", source.size(), side, 2, {0, 0, 1e30f, 1e30f}},
    };
    for (const Case& c : cases) {
        // Filled beforehand, so an empty `out` shows that the refusal cleared it.
        std::vector<float> out(8, 1.0f);
        EXPECT_FALSE(resample_lanczos(std::span(source).first(c.floats), c.side, c.from, c.n, out)) << c.what;
        EXPECT_TRUE(out.empty()) << c.what;
    }
    std::vector<float> out;
    // The same buffer with sound arguments is accepted, so the refusals above do not come from the
    // source itself.
    ASSERT_TRUE(resample_lanczos(source, side, {0, 0, 4, 4}, 2, out));
    EXPECT_EQ(out.size(), 2u * 2 * 4);
}

TEST_F(LogoTest, TheBuiltInMarkDrawsAt16And64And1024Pixels) {
    // 16 is sharpened, 64 is not, and 1024 is the largest size still made from the master.
    for (const float size : {16.0f, 64.0f, 1024.0f}) {
        SCOPED_TRACE(size);
        // The window is 16 larger than the logo and the padding is 8, which leaves the logo
        // exactly its own size. The grey behind it shows wherever the mark is transparent.
        gui::Window& w = open(
            [size](gui::Window&, auto&) {
                return gui::div()
                    .size_full()
                    .p(8)
                    .bg(gui::rgb(0x808080))
                    .child(gui::div().id("logo").child(BrandLogo(size)));
            },
            {size + 16, size + 16});
        const gui::Bounds at = bounds_of(w, "logo");
        EXPECT_FLOAT_EQ(at.size.width, size);
        EXPECT_FLOAT_EQ(at.size.height, size);
        const gui::BgraImage picture = w.render_image();
        // Positions are fractions of the logo, so the same spots are probed at every size.
        auto pixel = [&](float fx, float fy) {
            return ui::testing::pixel_at(picture, at.left() + fx * size, at.top() + fy * size);
        };
        const std::uint32_t centre = pixel(0.5f, 0.5f);  // the white lens
        EXPECT_GT(red(centre), 235);
        EXPECT_GT(green(centre), 235);
        EXPECT_GT(blue(centre), 235);
        const std::uint32_t face = pixel(0.15f, 0.5f);  // the pink face around it
        EXPECT_GT(red(face), 200);
        EXPECT_LT(green(face), 120);
        EXPECT_GT(blue(face), 90);
        const std::uint32_t corner = pixel(0.01f, 0.01f);  // outside the rounded corner
        // The tolerance allows for a little of the mark's colour reaching the corner pixel at
        // small sizes.
        EXPECT_NEAR(red(corner), 0x80, 24);
        EXPECT_NEAR(green(corner), 0x80, 24);
        // The entry sits under the logical size itself, so the window's scale factor is 1 here.
        EXPECT_NE(app.default_global<LogoCache>().images.at(static_cast<std::uint32_t>(size)), nullptr);
    }
}

TEST_F(LogoTest, ATinySizeStillGivesOnePixel) {
    gui::Window& w = open([](gui::Window&, auto&) { return gui::div().child(BrandLogo(0.2f)); });
    (void)w;
    // 0.2 rounds to 0 and is raised to 1, so the picture is stored under 1.
    const LogoCache& shared = app.default_global<LogoCache>();
    ASSERT_EQ(shared.images.size(), 1u);
    const auto entry = shared.images.begin();
    EXPECT_EQ(entry->first, 1u);
    ASSERT_NE(entry->second, nullptr);
    EXPECT_EQ(entry->second->width, 1u);
    EXPECT_EQ(entry->second->height, 1u);
    EXPECT_GT(alpha(entry->second->pixel(0, 0)), 128);
}

TEST_F(LogoTest, ASizeThatIsNotAFiniteNonNegativeNumberTakesNoSpace) {
    // All three are turned into a size of 0 before the layout sees them.
    for (const float size : {std::nanf(""), -4.0f, std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(size);
        // In a column that stretches its children, a size left open would take the full width.
        gui::Window& w = open([size](gui::Window&, auto&) { return gui::div().size_full().child(BrandLogo(size)); });
        const auto images = ui::testing::painted_in<gui::ImagePrimitive>(w, {{-1, -1}, {402, 402}});
        // A picture is still painted: size 0 asks for the one-pixel image, which is then given a
        // box without area.
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].bounds.size.width, 0.0f);
        EXPECT_EQ(images[0].bounds.size.height, 0.0f);
    }
}

TEST_F(LogoTest, AFilledTileIsStretchedToTheEdgesWhileMarginsAreKept) {
    // Opaque over 96 % of the canvas: its opaque rectangle fills the square.
    const auto tile = image_of(red_square(2, 98), 64);
    ASSERT_NE(tile, nullptr);
    // With its margin kept, the square would start at 1.28 pixels and pixel 0 would lie outside
    // it.
    EXPECT_GT(alpha(tile->pixel(0, 32)), 160);
    EXPECT_GT(alpha(tile->pixel(32, 0)), 160);
    EXPECT_EQ(tile->pixel(32, 32), 0xffff0000u);

    // A second cache is needed because the first already holds the tile's tree and would ignore
    // the new source.
    LogoCache other;
    // 60 % of the canvas is below the limit, so the margins stay and the square runs from pixel 20
    // to 80 of 100.
    const auto framed = logo_image(other, app.platform(), red_square(20, 80), 100);
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(alpha(framed->pixel(10, 50)), 0);
    EXPECT_EQ(alpha(framed->pixel(50, 10)), 0);
    EXPECT_EQ(framed->pixel(25, 50), 0xffff0000u);
    EXPECT_EQ(framed->pixel(50, 75), 0xffff0000u);
    // The filter softens the edge at 20 and may ring slightly, so the pixels beside it get a range
    // and not an exact value. No sharpening takes place at this size.
    EXPECT_LT(alpha(framed->pixel(18, 50)), 40);
    EXPECT_GT(alpha(framed->pixel(21, 50)), 215);
    EXPECT_TRUE(CapturedLog::instance().take().empty());
}

TEST_F(LogoTest, ATransparentDocumentFailsEverySizeUpTo1024OnceAndStillRendersLarger) {
    const std::string empty = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"></svg>)";
    EXPECT_EQ(image_of(empty, 16), nullptr);
    // Answered from the stored null, which is why the log below holds one line for 16 and not two.
    EXPECT_EQ(image_of(empty, 16), nullptr);
    EXPECT_EQ(image_of(empty, 1024), nullptr);
    EXPECT_EQ(CapturedLog::instance().take(),
              (std::vector<LogLine>{warning("brand logo at 16 px: the logo is empty"),
                                    warning("brand logo at 1024 px: the logo is empty")}));
    // Above 1024 the master, and with it the emptiness check, is not consulted: a fully
    // transparent picture is a valid image.
    const auto large = image_of(empty, 1025);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->width, 1025u);
    EXPECT_EQ(large->pixel(512, 512), 0u);
    EXPECT_TRUE(CapturedLog::instance().take().empty());
}

TEST(LogoAlphaBounds, AMasterOfTheWrongSizeIsAnError) {
    // Opaque bytes, so a short picture read as a whole one would give bounds.
    for (const std::size_t bytes : {std::size_t{0}, std::size_t{64}, std::size_t{kMasterSide} * kMasterSide * 4 + 4}) {
        SCOPED_TRACE(bytes);
        LogoCache cache;
        // The tree is set directly, as `logo_image` would parse a source text and never use this
        // document.
        cache.tree = std::make_shared<FixedPictureDocument>(std::vector<std::uint8_t>(bytes, 255));
        logo_alpha_bounds(cache);
        ASSERT_TRUE(cache.master.has_value());
        const auto* error = std::get_if<std::string>(&*cache.master);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(*error, "the renderer gave no picture");
    }
}

TEST_F(LogoTest, ASmallSizeIsTheSharpenedResampleOfTheMaster) {
    // With margins the whole master is resampled.
    const auto small = image_of(red_square(20, 80), 16);
    ASSERT_NE(small, nullptr);
    ASSERT_TRUE(cache.master.has_value());
    const LogoMaster& master = std::get<LogoMaster>(*cache.master);
    const auto resampled = [&](bool sharpened) {
        std::vector<float> picture;
        // The rectangle must be the one `source_rect` picks for a logo with margins, the full 1024
        // × 1024.
        EXPECT_TRUE(resample_lanczos(master.rgba, kMasterSide, {0, 0, 1024, 1024}, 16, picture));
        if (sharpened) sharpen(picture, 16, 0.6f);
        return to_bgra(to_bytes(picture), 16).value_or(gui::BgraImage{});
    };
    EXPECT_EQ(small->bytes, resampled(true).bytes);
    // Without this the first comparison would also hold if sharpening had no effect on the
    // picture.
    EXPECT_NE(small->bytes, resampled(false).bytes);
    // Sharpening deepens the square's edge: its first inside pixel is more opaque than resampled alone.
    EXPECT_GT(alpha(small->pixel(3, 8)), alpha(resampled(false).pixel(3, 8)));
}

TEST_F(LogoTest, ADocumentWithoutSizeFailsWithAWarning) {
    const std::string flat = R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="10"></svg>)";
    EXPECT_EQ(image_of(flat, 16), nullptr);
    EXPECT_EQ(CapturedLog::instance().take(), (std::vector<LogLine>{warning("brand logo: logo.svg has no size")}));
    // A document without size is not kept, so the next new size parses the source again.
    EXPECT_EQ(cache.tree, nullptr);
}

TEST_F(LogoTest, AnUnparsableSourceIsLoggedOncePerNewSizeAndTriedAgainForTheNext) {
    const std::string broken = "<svg this is not";
    EXPECT_EQ(image_of(broken, 16), nullptr);
    EXPECT_EQ(image_of(broken, 16), nullptr);
    // A new size parses once more and fails once more, while the repeated 16 does not: two lines
    // for three requests. The parse warning carries no pixel size and is the only one logged.
    EXPECT_EQ(image_of(broken, 2048), nullptr);
    const LogLine parse_error = warning("brand logo: logo.svg: the text is not an SVG document");
    EXPECT_EQ(CapturedLog::instance().take(), (std::vector<LogLine>{parse_error, parse_error}));
    EXPECT_EQ(cache.tree, nullptr);
    // A source that parses later is read on the next new size.
    EXPECT_NE(image_of(red_square(0, 100), 20), nullptr);
    EXPECT_NE(cache.tree, nullptr);
}

TEST_F(LogoTest, ASizeAbove1024IsRenderedDirectlyWithoutSharpening) {
    const auto large = image_of(red_square(20, 80), 1100);
    ASSERT_NE(large, nullptr);
    // A direct render needs only the tree, so the costly master has not been made.
    EXPECT_FALSE(cache.master.has_value());
    // The square's edge falls on whole pixels: hard, with no sharpening ring beside it.
    EXPECT_EQ(alpha(large->pixel(219, 550)), 0);
    EXPECT_EQ(large->pixel(220, 550), 0xffff0000u);
}

TEST_F(LogoTest, ASizePastTheLargestLogoFailsBeforeAnyPictureIsMade) {
    const std::string square = red_square(0, 100);
    // 4097 is the first size refused, and the largest 32-bit value is what `logo_pixel_size` gives
    // for huge sizes.
    for (const std::uint32_t n : {4097u, 8192u, std::numeric_limits<std::uint32_t>::max()}) {
        EXPECT_EQ(image_of(square, n), nullptr);
        EXPECT_EQ(CapturedLog::instance().take(),
                  (std::vector<LogLine>{
                      warning("brand logo at " + std::to_string(n) + " px: the logo is drawn at most 4096 px wide")}));
    }
    // The tree can be read here although every size so far failed: parsing comes before the size
    // check.
    EXPECT_TRUE(render_logo_at(*cache.tree, kLargestLogo + 1).empty());
    // The limit itself is still allowed.
    const auto largest = image_of(square, 4096);
    ASSERT_NE(largest, nullptr);
    EXPECT_EQ(largest->pixel(2048, 2048), 0xffff0000u);

    // Drawn, it keeps its place with the placeholder.
    open([](gui::Window&, auto&) { return gui::div().child(BrandLogo(20000)); });
    // The failure is stored in the application's cache, not in the fixture's, and is logged once
    // however often the component is built.
    EXPECT_EQ(app.default_global<LogoCache>().images.at(20000), nullptr);
    EXPECT_EQ(CapturedLog::instance().take().size(), 1u);
}

TEST(BrandLogoSource, IsTheBuiltInSquareDocumentUntilOneIsInstalled) {
    // Relies on nothing having been installed earlier in this process, as the installed text is
    // shared by all tests.
    const std::string_view built_in = brand_logo_source();
    EXPECT_NE(built_in.find(R"(width="1040" height="1040" viewBox="0 0 1040 1040")"), std::string_view::npos);
    EXPECT_NE(built_in.find("data:image/png;base64,"), std::string_view::npos);
    // The first installation wins; installing the built-in text keeps every other test's logo.
    set_brand_logo_svg(built_in);
    set_brand_logo_svg("<svg/>");
    // Comparing the pointers proves that the very same text is still in use, not merely an equal
    // one.
    EXPECT_EQ(brand_logo_source().data(), built_in.data());
}

}  // namespace
}  // namespace ui::logo
