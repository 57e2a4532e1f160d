// The gallery on the headless platform: every control is there in both appearances, and
// the page keeps inside its window.
#include "ui/gallery/gallery.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "gui_fixture.hpp"
#include "painted.hpp"
#include "ui/appearance.hpp"
#include "ui/palette.hpp"

namespace ui::gallery {
namespace {

// GoogleTest builds a new fixture object for each test, so the gallery preparation runs before
// every test body. The base class is constructed first, so its app can already be used here.
class GalleryTest : public gui::testing::GuiTest {
protected:
    GalleryTest() { prepare_gallery_app(app); }
};

TEST_F(GalleryTest, ShowsEveryControlInBothAppearances) {
    const gui::Entity<Gallery> gallery = app.new_entity<Gallery>([](gui::Context<Gallery>&) { return Gallery{}; });
    gui::Window& w =
        open([&](gui::Window&, gui::Context<gui::testing::Sketch>&) { return gui::AnyElement(gallery); }, kGallerySize);
    // Both passes use the same window and entity, so the dark pass also checks that a gallery
    // already on screen survives a theme switch.
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        apply_theme_mode(dark, app);
        for (int i = 0; i < 4; ++i) frame(w);  // fitted labels and the overflow row measure first
        for (const char* id :
             {"primary", "danger", "disabled", "full", "icon-selected", "fit", "tool", "opacity", "temperature",
              "transform", "effects", "menu-delete", "toolbar-group", "toolbar-more-button", "fit-label", "swatch-none",
              "fill", "color-picker", "color-apply"}) {
            // A missing id ends the whole test here, which keeps the dereferences below from
            // reaching a null record.
            const gui::ElementRecord* r = w.find(id);
            ASSERT_NE(r, nullptr) << id;
            EXPECT_GE(r->bounds.left(), 0) << id;
            EXPECT_LE(r->bounds.right(), kGallerySize.width) << id;
            EXPECT_LE(r->bounds.bottom(), kGallerySize.height) << id;
        }
        // Looked up again in each pass, after the switch, because the palette returned is that of
        // the theme's current mode.
        const Palette& p = current_palette(app);
        EXPECT_TRUE(ui::testing::painted_as(w.render_image(), {4, 4}, p.background, p.background));
    }
}

TEST_F(GalleryTest, TheChromePageShowsEveryPieceInBothAppearances) {
    const gui::Entity<Gallery> gallery = app.new_entity<Gallery>([](gui::Context<Gallery>&) {
        Gallery g;
        // Set while the entity is being built, so the first frame already shows this page and no
        // notification is needed.
        g.page = Gallery::Page::Chrome;
        return g;
    });
    gui::Window& w =
        open([&](gui::Window&, gui::Context<gui::testing::Sketch>&) { return gui::AnyElement(gallery); }, kGallerySize);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        apply_theme_mode(dark, app);
        for (int i = 0; i < 4; ++i) frame(w);
        for (const char* id :
             {"title-bar", "documents", "panels", "no-effects", "no-effects-action", "guide", "guide-done"}) {
            const gui::ElementRecord* r = w.find(id);
            // The view makes this a comparison of text; two plain char pointers would compare
            // addresses. The continue skips the non-null assertion that the other ids must pass.
            if (std::string_view(id) == "guide-done") {
                EXPECT_EQ(r, nullptr);  // two steps are still to do
                continue;
            }
            ASSERT_NE(r, nullptr) << id;
            EXPECT_LE(r->bounds.right(), kGallerySize.width) << id;
            EXPECT_LE(r->bounds.bottom(), kGallerySize.height) << id;
        }
    }
}

TEST_F(GalleryTest, ItsControlsChangeWhatTheyShow) {
    const gui::Entity<Gallery> gallery = app.new_entity<Gallery>([](gui::Context<Gallery>&) { return Gallery{}; });
    gui::Window& w =
        open([&](gui::Window&, gui::Context<gui::testing::Sketch>&) { return gui::AnyElement(gallery); }, kGallerySize);
    // Bounds come from a drawn frame, so one has to run before the lookup.
    frame(w);
    // Segments count from zero: pressing "fit/2", the third one, must store 2 in the gallery's
    // state.
    const gui::Bounds stretch = bounds_of(w, "fit/2");
    gui::testing::mouse_down(w, {stretch.left() + 4, stretch.top() + 4});
    gui::testing::mouse_up(w, {stretch.left() + 4, stretch.top() + 4});
    frame(w);
    EXPECT_EQ(app.read(gallery).fit, 2u);
    // Looked up only after the frame that follows the first press, so the click lands where the
    // header now lies.
    const gui::Bounds header = bounds_of(w, "effects/header");
    gui::testing::click(w, {header.left() + 30, header.top() + 10});
    frame(w);
    EXPECT_TRUE(app.read(gallery).effects_open);
}

}  // namespace
}  // namespace ui::gallery
