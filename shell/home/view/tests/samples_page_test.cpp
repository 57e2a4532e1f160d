/*
 * Drives the Samples page of a start screen in a test window and reads back the images, icons and
 * quads it painted. Each test fills `content.samples`, opens the page through `open_samples` and
 * looks elements up by paths such as "sample-wide/sample-picture". Picture and package bytes made
 * on the way are held by the fixture in `kept`, so they stay put while the screen draws from them.
 * Installing a sample writes below the fixture's own data folder, which the environment variable
 * points to.
 */
#include "shell/home/view/samples_page.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "document/package_writer.hpp"
#include "picture_files.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
#include "start_fixture.hpp"
#include "ui/palette.hpp"

namespace shell::home::view {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Paths = std::vector<fs::path>;

// A `w` by `h` picture running from one colour at its left to another at its right.
Bytes picture(std::uint32_t w, std::uint32_t h, std::uint16_t from, std::uint16_t to) {
    // Three samples a pixel, row by row. The blue falls as the red rises, so the two ends differ
    // clearly. `from` may be above `to`: with 48 columns from 200 to 40, the last column gives 200
    // - 160 * 47 / 47 = 40. The division by `w - 1` needs a width of at least 2.
    std::vector<std::uint16_t> samples;
    for (std::uint32_t y = 0; y < h; ++y) {
        for (std::uint32_t x = 0; x < w; ++x) {
            const auto mix = static_cast<std::uint16_t>(from + (to - from) * double(x) / (w - 1));
            samples.insert(samples.end(), {mix, std::uint16_t(140), std::uint16_t(255 - mix)});
        }
    }
    return pictures::testing::png(w, h, 3, false, samples);
}

SampleEntry sample(std::string id, std::string title, bool portrait = false) {
    SampleEntry entry;
    entry.id = std::move(id);
    entry.title = std::move(title);
    entry.description = "A short project to try things on.";
    entry.note = "1920 x 1080 · 6 s";
    // Built from `entry.title`, since the parameter `title` has been moved from by now.
    entry.file_name = entry.title + ".bkinema";
    entry.portrait = portrait;
    return entry;
}

// A data folder of its own, and pictures and packages that outlive the samples naming them.
class SamplesPageTest : public testing::StartScreenTest {
protected:
    // Runs after the base constructor, so this accent replaces the one set there.
    SamplesPageTest() { content.accent = rose_accent(); }

    // The screen on the Samples page in a window `window_width` wide.
    gui::Window& open_samples(float window_width = 1400) {
        gui::Window& w = show({window_width, 720});
        // The page can be set only once `show` has drawn a frame, because that frame creates the
        // screen. Settling then draws the changed page and waits for any status check or picture
        // load.
        change([](StartScreen& s) { s.page = StartPage::Samples; });
        settle(w);
        return w;
    }

    // A package whose "thumbnail.png" is `thumbnail`.
    const Bytes& package_with(Bytes thumbnail) {
        document::PackageContents contents;
        contents.document = platform::json::Value::object();
        contents.thumbnail = std::move(thumbnail);
        const fs::path path = root.path() / "made.bkinema";
        // EXPECT and not ASSERT, since ASSERT returns without a value and this function must
        // return a reference. Each call writes the same path, but the bytes are read into `kept`
        // before it returns, so a later call leaves earlier packages as they were.
        EXPECT_TRUE(document::write_project(path, contents, false).has_value());
        std::ifstream in(path, std::ios::binary);
        return kept.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const Bytes& keep(Bytes bytes) { return kept.emplace_back(std::move(bytes)); }

    std::vector<gui::ImagePrimitive> images_in(gui::Window& w, std::string_view path) {
        const gui::Bounds area = bounds_of(w, path);
        std::vector<gui::ImagePrimitive> found;
        // Goes by the centre and not the whole bounds, because a picture that covers its area may
        // reach past the sides of it and would be missed otherwise.
        for (const gui::ImagePrimitive& image : painted<gui::ImagePrimitive>(w))
            if (area.contains(image.bounds.center())) found.push_back(image);
        return found;
    }
    bool shows_package_icon(gui::Window& w, std::string_view path) {
        const gui::Bounds area = bounds_of(w, path);
        // The drawing itself is compared as well as the size, so another icon of 24 by 24 in the
        // same area does not pass for the package icon.
        for (const gui::IconPrimitive& icon : painted<gui::IconPrimitive>(w)) {
            if (area.contains(icon.bounds.center()) && icon.bounds.size == gui::Size{24, 24} &&
                icon.svg.bytes() == *testing::start_icon("icons/package.svg"))
                return true;
        }
        return false;
    }

    platform::PrivateFolder root = platform::PrivateFolder::create("samples-page").value();
    // Declared after `root`, whose path it needs. The base class has set the same variable for its
    // own folder by then, and this one takes its place for the tests here.
    platform::testing::ScopedEnv data{"XDG_DATA_HOME", root.path().c_str()};
    // A list, so that references handed out earlier stay valid when more bytes are added; a vector
    // could move its elements.
    std::list<Bytes> kept;
};

TEST_F(SamplesPageTest, TheGridHasThreeColumnsFrom760AndTwoBelow) {
    content.samples = {sample("a", "A"), sample("b", "B"), sample("c", "C")};
    const struct {
        float measured;
        std::size_t columns;
    } cases[] = {{1087, 2}, {1088, 3}};  // content widths 759 and 760
    for (const auto& c : cases) {
        SCOPED_TRACE(c.measured);
        gui::Window& w = open_samples(c.measured);
        // Cards in one column share a left edge, so the number of distinct edges is the number of
        // columns. With two columns the third card wraps under the first and adds none.
        std::set<float> lefts;
        for (const char* id : {"sample-a", "sample-b", "sample-c"}) lefts.insert(bounds_of(w, id).left());
        EXPECT_EQ(lefts.size(), c.columns);
        EXPECT_FLOAT_EQ(bounds_of(w, "sample-b").left() - bounds_of(w, "sample-a").right(), 20);
        const gui::Bounds area = bounds_of(w, "sample-a/sample-picture");
        EXPECT_EQ(area.size.width, bounds_of(w, "sample-a").size.width);
        EXPECT_NEAR(area.size.height, area.size.width * 10 / 16, 0.01);
    }
}

TEST_F(SamplesPageTest, APictureIsDecodedOnceAndWhatCannotBeReadShowsTheIconTile) {
    // One sample for each source: a picture of its own, bytes that are no picture, a package with
    // a thumbnail, and nothing at all. The widths 64 and 48 tell below which picture was shown.
    content.samples = {sample("wide", "Wide"), sample("broken", "Broken"), sample("packaged", "Packaged"),
                       sample("empty", "Empty")};
    content.samples[0].card_picture = keep(picture(64, 40, 0, 255));
    content.samples[1].card_picture = keep(Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'});
    content.samples[2].package = package_with(picture(48, 30, 200, 40));
    gui::Window& w = open_samples();

    const std::vector<gui::ImagePrimitive> wide = images_in(w, "sample-wide/sample-picture");
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_EQ(wide[0].image->width, 64u);
    const std::vector<gui::ImagePrimitive> packaged = images_in(w, "sample-packaged/sample-picture");
    ASSERT_EQ(packaged.size(), 1u);  // the package's own thumbnail
    EXPECT_EQ(packaged[0].image->width, 48u);
    for (const char* id : {"sample-broken/sample-picture", "sample-empty/sample-picture"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(images_in(w, id).empty());
        EXPECT_TRUE(shows_package_icon(w, id));
    }

    // Later frames keep what the first one found, picture or none.
    content.samples[0].card_picture = keep(picture(32, 40, 0, 255));
    content.samples[1].card_picture = keep(picture(32, 40, 0, 255));
    // The change does nothing but notify, which makes a new frame due. Had the page read the
    // samples again, the first card would show another image and the second would have lost its
    // icon.
    change([](StartScreen&) {});
    frame(w);
    const std::vector<gui::ImagePrimitive> again = images_in(w, "sample-wide/sample-picture");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].image, wide[0].image);
    EXPECT_TRUE(images_in(w, "sample-broken/sample-picture").empty());
    EXPECT_TRUE(shows_package_icon(w, "sample-broken/sample-picture"));
    // One entry for each sample, so the two without a picture are remembered too.
    EXPECT_EQ(app.read(*screen).sample_pictures.size(), 4u);
}

TEST_F(SamplesPageTest, APortraitPictureSitsWholeInATintedBorderAndOthersCoverTheirArea) {
    content.samples = {sample("upright", "Upright", true), sample("wide", "Wide")};
    content.samples[0].card_picture = keep(picture(32, 40, 0, 255));
    content.samples[1].card_picture = keep(picture(80, 40, 0, 255));  // 2:1, wider than its area
    gui::Window& w = open_samples();
    const ui::Palette& palette = ui::current_palette(app);
    const auto ground_of = [&](const gui::Bounds& area) {
        // Looks for a quad with exactly the bounds of the area, and gives a default colour if
        // there is none.
        for (const gui::QuadPrimitive& quad : painted<gui::QuadPrimitive>(w))
            if (quad.bounds == area) return quad.background.color;
        return gui::Hsla{};
    };

    const gui::Bounds upright = bounds_of(w, "sample-upright/sample-picture");
    const std::vector<gui::ImagePrimitive> whole = images_in(w, "sample-upright/sample-picture");
    ASSERT_EQ(whole.size(), 1u);
    const gui::Bounds shown = whole[0].bounds;
    // The height is the area's less 14 above and below, and the width follows from the picture's
    // 32:40 shape, so nothing is cut off.
    EXPECT_NEAR(shown.top(), upright.top() + 14, 0.01);
    EXPECT_NEAR(shown.bottom(), upright.bottom() - 14, 0.01);
    EXPECT_NEAR(shown.size.width, shown.size.height * 32 / 40, 0.01);
    EXPECT_NEAR(shown.center().x, upright.center().x, 0.01);
    EXPECT_EQ(ground_of(upright), palette.primary_tint);

    const gui::Bounds wide = bounds_of(w, "sample-wide/sample-picture");
    const std::vector<gui::ImagePrimitive> cover = images_in(w, "sample-wide/sample-picture");
    ASSERT_EQ(cover.size(), 1u);
    EXPECT_NEAR(cover[0].bounds.top(), wide.top(), 0.01);
    EXPECT_NEAR(cover[0].bounds.size.height, wide.size.height, 0.01);
    // At 2:1 the picture is twice as wide as the area is high, while a 16:10 area is only 1.6
    // times as wide. A fifth of the height therefore hangs over on either side.
    EXPECT_NEAR(cover[0].bounds.size.width, wide.size.height * 2, 0.01);
    EXPECT_NEAR(cover[0].bounds.center().x, wide.center().x, 0.01);
    EXPECT_EQ(ground_of(wide), palette.sunken);
}

TEST_F(SamplesPageTest, EnterOrSpaceOnAFocusedCardInstallsAndOpensACopy) {
    // Four bytes will do, because the fake content records the path it is asked to open and the
    // test checks only that the copy is there.
    static const Bytes kPackage{'P', 'K', 3, 4};
    content.samples = {sample("countdown", "Countdown")};
    content.samples[0].package = kPackage;
    gui::Window& w = open_samples();
    const gui::ElementRecord* card = w.find("sample-countdown");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->role, "button");
    EXPECT_EQ(card->label, "Countdown");
    focus_item(w, "sample-countdown");

    gui::testing::key(w, "enter", gui::Modifiers{.control = true});
    EXPECT_TRUE(content.opened.empty());
    // Each press installs anew. The first copy takes the plain name, and the second gets a number
    // instead of writing over it.
    gui::testing::key(w, "enter");
    gui::testing::key(w, "space");
    const fs::path samples = root.path() / "works.kinema.tests" / "samples";
    EXPECT_EQ(content.opened, (std::vector<Paths>{{samples / "Countdown.bkinema"}, {samples / "Countdown 2.bkinema"}}));
    EXPECT_EQ(content.opened_in, w.handle());
    EXPECT_TRUE(fs::exists(samples / "Countdown 2.bkinema"));
}

TEST_F(SamplesPageTest, TheSamplesPage) {
    // The third sample has neither picture nor package, so the stored picture holds the icon tile
    // beside a covering and a bordered one.
    content.samples = {sample("wide", "Countdown"), sample("upright", "Story reel", true),
                       sample("broken", "Logo sting")};
    content.samples[0].card_picture = keep(picture(64, 40, 0, 255));
    content.samples[1].card_picture = keep(picture(32, 40, 255, 0));
    content.samples[1].note = "1080 x 1920 · 8 s";
    gui::Window& w = open_samples();
    gui::testing::mouse_move(w, bounds_of(w, "sample-upright").center());  // its shadow rises
    frame(w);
    expect_area_matches_golden(w, "sample-grid", "samples_page");
}

}  // namespace
}  // namespace shell::home::view
