/*
 * Checks the asset source against the vendored icon lists: which paths load, which error text a
 * miss gives, what a prefix lists, and whether each served drawing parses and leaves ink. The
 * tests share one constant `assets`, and those that need only an icon's text read it through
 * `text_of`, which also records a failure when the load is an error. Expected listings are either
 * written out or built from the paths in `icon_lists.hpp`, so adding or removing an icon can
 * change the counts checked here.
 */
#include "icons/app_assets.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "expected_matchers.hpp"
#include "gui_fixture.hpp"
#include "icon_lists.hpp"

namespace icons {
namespace {

using platform::testing::FailsWith;
using platform::testing::Succeeded;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

const AppAssets assets;

// The text the path loads; empty when it loads nothing.
std::string text_of(std::string_view path) {
    // A load has two layers: the outer one tells error from success, the inner one whether there
    // is an asset. Both are tested before the bytes are read, so an error gives an empty string
    // after the failed expectation instead of a bad dereference.
    const gui::AssetLoad load = assets.load(path);
    EXPECT_THAT(load, Succeeded()) << path;
    return load && *load ? std::string((*load)->bytes()) : std::string();
}

struct NotFound {
    std::string_view path;
    std::string_view error;
};

TEST(AppAssets, AnOwnPathMatchesOnlyByteForByte) {
    EXPECT_THAT(text_of("icons/x.svg"), HasSubstr(R"(<path d="M18 6 6 18" />)"));
    const NotFound cases[] = {
        {"icons/X.svg", R"(could not find asset at path "icons/X.svg")"},
        {"icons/x.svg ", R"(could not find asset at path "icons/x.svg ")"},
        {" icons/x.svg", R"(could not find asset at path " icons/x.svg")"},
        {"icons/x", R"(could not find asset at path "icons/x")"},
        {"x", R"(could not find asset at path "x")"},
        // The backslash rule is the stock lookup's alone, and play is no stock icon.
        {"icons\\play.svg", R"(could not find asset at path "icons\play.svg")"},
    };
    // The path is streamed after each check because the loop runs all cases through one line, and
    // the message is what tells them apart.
    for (const NotFound& c : cases) EXPECT_THAT(assets.load(c.path), FailsWith(std::string(c.error))) << c.path;
}

TEST(AppAssets, StockPathsMayBeWrittenWithBackslashes) {
    const std::string check = text_of("icons/check.svg");
    EXPECT_THAT(check, HasSubstr(R"(<path d="M20 6 9 17l-5-5" />)"));
    EXPECT_EQ(text_of("icons\\check.svg"), check);
    // The kit's own close buttons ask for x, so x is a stock icon too.
    EXPECT_EQ(text_of("icons\\x.svg"), text_of("icons/x.svg"));
}

TEST(AppAssets, TheEmptyPathLoadsNothingAndIsNoError) {
    const gui::AssetLoad load = assets.load("");
    ASSERT_THAT(load, Succeeded());
    // `load->` reaches through the successful outer layer, so this asks whether the inner optional
    // holds an asset.
    EXPECT_FALSE(load->has_value());
}

TEST(AppAssets, TextsAreLentNotCopied) {
    for (std::string_view path : {"icons/play.svg", "icons/check.svg", "icons\\check.svg"}) {
        const gui::AssetLoad first = assets.load(path);
        const gui::AssetLoad second = assets.load(path);
        ASSERT_TRUE(first && *first && second && *second) << path;
        // Comparing addresses, not contents, is what shows the bytes are shared. Both loads are
        // still held here, so a second copy could not have reused the first one's memory.
        EXPECT_EQ((*first)->bytes().data(), (*second)->bytes().data()) << path;
    }
}

TEST(AppAssets, AnOwnNameInBothListsHasOneText) {
    for (std::string_view name : {"lock", "x", "house", "blend", "circle", "lightbulb", "sliders-horizontal"}) {
        const auto in = [&](std::span<const Drawing* const> list) {
            // The search result is dereferenced with no check for the end, so a name added to the
            // loop above must stand in both lists.
            return *std::find_if(list.begin(), list.end(), [&](const Drawing* d) { return d->name == name; });
        };
        // Compares `Drawing` pointers: two separate drawings with equal text would fail.
        EXPECT_EQ(in(editor_icons()), in(start_icons())) << name;
    }
}

TEST(AppAssets, ListingAPrefixGivesEachPathOnceInByteOrder) {
    // Byte order puts "-" (0x2D) before ".", (0x2E), so "lock-keyhole.svg" and "lock-open.svg"
    // come ahead of "lock.svg".
    EXPECT_THAT(assets.list("icons/lock"),
                ElementsAre("icons/lock-keyhole.svg", "icons/lock-open.svg", "icons/lock.svg"));
    EXPECT_THAT(assets.list("icons/ellip"), ElementsAre("icons/ellipsis.svg"));
    EXPECT_TRUE(assets.list("icons/Lock").empty());
    // The prefix is matched from the start of the whole path, so a bare icon name finds nothing.
    EXPECT_TRUE(assets.list("lock").empty());
}

TEST(AppAssets, ListingEverythingGivesTheOwnAndStockPathsOnce) {
    std::set<std::string_view> own;
    for (const Drawing* d : editor_icons()) own.insert(d->path);
    EXPECT_EQ(own.size(), 83u);
    for (const Drawing* d : start_icons()) own.insert(d->path);
    // The set drops paths already inserted, so the start icons add 110 - 83 = 27 new ones.
    EXPECT_EQ(own.size(), 110u);
    std::set<std::string_view> known = own;
    for (const Drawing* d : stock_icons()) known.insert(d->path);

    const std::vector<std::string> all = assets.list("");
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    // `is_sorted` accepts equal neighbours, so duplicates need this check of their own.
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_EQ(std::vector<std::string>(known.begin(), known.end()), all);
}

// The root's attributes as every icon carries them, one a line, in this order.
constexpr std::string_view kRoot = R"(<svg
  xmlns="http://www.w3.org/2000/svg"
  width="24"
  height="24"
  viewBox="0 0 24 24"
  fill="none"
  stroke="currentColor"
  stroke-width="2"
  stroke-linecap="round"
  stroke-linejoin="round"
>
)";

TEST(AppAssets, EveryIconIsAnOutlineDrawingOfTheSameRoot) {
    const std::unique_ptr<gui::Platform> platform = gui::testing::offscreen_platform();
    for (const std::string& path : assets.list("")) {
        const std::string text = text_of(path);
        EXPECT_TRUE(text.starts_with(kRoot)) << path;
        EXPECT_TRUE(text.ends_with("</svg>\n")) << path;
        for (std::string_view own : {"class=", "style=", "<!--", " fill=", " stroke="})
            EXPECT_EQ(text.find(own, kRoot.size()), std::string::npos) << path << " holds " << own;
        const std::shared_ptr<const gui::SvgDocument> svg = platform->parse_svg(text);
        // Stops the whole test at the first drawing that does not parse, since `svg` is
        // dereferenced next.
        ASSERT_NE(svg, nullptr) << path;
        EXPECT_EQ(svg->size(), (gui::Size{24, 24})) << path;
        const std::vector<std::uint8_t> rgba = svg->render_rgba(24, 24, 1, {0, 0});
        std::size_t inked = 0;
        // Every fourth byte from index 3 is a pixel's alpha; the comparison adds 1 for each pixel
        // that is not fully transparent, faint edges included.
        for (std::size_t i = 3; i < rgba.size(); i += 4) inked += rgba[i] > 0;
        EXPECT_GT(inked, 10u) << path << " draws nothing";
    }
}

}  // namespace
}  // namespace icons
