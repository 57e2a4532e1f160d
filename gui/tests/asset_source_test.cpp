// The app's asset source: borrowed bytes reach the painter uncopied, a failed load is
// reported once and shows nothing, and a source of owned texts still serves.

#include "gui/app/asset_source.hpp"

#include <string>

#include "gui/element/media.hpp"
#include "gui_fixture.hpp"

namespace {

using namespace gui;
using gui::testing::GuiTest;

// The circle covers 4 to 20 on both axes of a 24 unit box, so at size 24 the pixel (12, 12) is
// well inside it.
constexpr std::string_view kDot =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><circle cx="12" cy="12" r="8"/></svg>)";

// Serves "dot.svg" from static storage, nothing for "", and fails for every other path.
class DotSource final : public AssetSource {
public:
    AssetLoad load(std::string_view path) const override {
        ++loads;
        // An empty optional means there is nothing to show and is not an error; the unexpected
        // value below is a failure, which the app reports.
        if (path.empty()) return std::nullopt;
        if (path == "dot.svg") return AssetBytes::borrowed(kDot);
        return tl::unexpected(GuiError::asset_not_found(path));
    }
    std::vector<std::string> list(std::string_view) const override { return {"dot.svg"}; }
    // Counts the calls that reach the source; mutable because load() is const.
    mutable int loads = 0;
};

using AssetSourceTest = GuiTest;

TEST_F(AssetSourceTest, BorrowedBytesAreLoadedOnceAndNeverCopied) {
    const auto source = std::make_shared<DotSource>();
    app.set_asset_source(source);
    for (int i = 0; i < 2; ++i) {
        const std::optional<AssetBytes> dot = app.asset("dot.svg");
        ASSERT_TRUE(dot);
        // Compares addresses, not contents: equal pointers prove that no copy was made.
        EXPECT_EQ(dot->bytes().data(), kDot.data());
    }
    // The second request was answered from what the app kept of the first.
    EXPECT_EQ(source->loads, 1);
    Window& w = open([](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div().size_full().bg(rgb(0xffffff)).text_color(rgb(0x2040c0)).child(svg().path("dot.svg").size(24));
    });
    EXPECT_EQ(w.render_image().pixel(12, 12), 0xff2040c0u);  // the dot, in the text colour
}

TEST_F(AssetSourceTest, AFailedLoadIsReportedOnceAndShowsNothing) {
    app.set_asset_source(std::make_shared<DotSource>());
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(app.asset("gone.svg"));
    // Asking again adds no second line to the captured output, and neither does the empty path.
    EXPECT_FALSE(app.asset("gone.svg"));
    EXPECT_FALSE(app.asset(""));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "could not find asset at path \"gone.svg\"\n");
    Window& w = open([](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
        return div().size_full().bg(rgb(0xffffff)).child(svg().path("gone.svg").size(24));
    });
    // The icon that failed to load leaves the white background as it was.
    EXPECT_EQ(w.render_image().pixel(12, 12), 0xffffffffu);
}

TEST_F(AssetSourceTest, ASourceOfOwnedTextsStillServes) {
    // A plain function can serve as the source too. Its nullopt counts as nothing found, so a
    // missing path prints no message, unlike the error from DotSource.
    app.set_asset_source([](std::string_view path) -> std::optional<std::string> {
        if (path == "dot.svg") return std::string(kDot);
        return std::nullopt;
    });
    const std::optional<AssetBytes> dot = app.asset("dot.svg");
    ASSERT_TRUE(dot);
    // Contents are compared here, since the function returns a new string and the address cannot
    // be that of kDot.
    EXPECT_EQ(dot->bytes(), kDot);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(app.asset("other.svg"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
