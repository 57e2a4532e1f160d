// The drawn list and article, kept as golden pictures, and the article's demonstration.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "learn_fixture.hpp"
#include "picture_files.hpp"
#include "shell/learn/view/open_guide.hpp"
#include "ui/appearance.hpp"
#include "window_golden.hpp"

namespace shell::learn {
namespace {

// A 160 by 100 picture running from blue at its left to orange at its right.
std::vector<std::uint8_t> gradient() {
    std::vector<std::uint16_t> samples;
    for (std::uint32_t y = 0; y < 100; ++y) {
        for (std::uint32_t x = 0; x < 160; ++x) {
            const auto mix = static_cast<std::uint16_t>(255 * x / 159);
            samples.insert(samples.end(), {mix, std::uint16_t(120 + y / 2), std::uint16_t(255 - mix)});
        }
    }
    return pictures::testing::png(160, 100, 3, false, samples);
}

// The start guides and "shapes" with a picture, "start" with a demonstration.
class LearnPanelPictures : public testing::LearnPanelTest {
protected:
    LearnPanelPictures() {
        for (const std::size_t i : {0u, 1u, 2u, 3u, 5u}) content.guide_items[i].picture = std::span(picture);
        content.guide_items[0].show_me = std::make_shared<const std::function<void(gui::Window&, gui::App&)>>(
            [runs = demo_runs](gui::Window&, gui::App&) { ++*runs; });
    }
    void expect_golden(gui::Window& w, const std::string& name) {
        gui::testing::expect_window_matches_golden(w, std::string(KINEMA_GOLDEN) + "/" + name + ".png", 2);
    }

    const std::vector<std::uint8_t> picture = gradient();
    std::shared_ptr<int> demo_runs = std::make_shared<int>(0);
};

TEST_F(LearnPanelPictures, EmbeddedListAt1000Pixels) {
    gui::Window& w = show(1000, {1040, 900});
    app.update(*panel, [](LearnPanel& p, gui::Context<LearnPanel>& cx) { open_guide(p, "keyframes", cx); });
    app.update(*panel, [](LearnPanel& p, gui::Context<LearnPanel>& cx) {
        p.current_guide.reset();
        cx.notify();
    });
    settle(w);
    expect_golden(w, "learn_list_embedded");
}

// Rows and cards stand out from the page in the dark as well.
TEST_F(LearnPanelPictures, EmbeddedListInTheDark) {
    ui::set_appearance(gui::AppAppearance::Dark, app);
    gui::Window& w = show(1000, {1040, 900});
    expect_golden(w, "learn_list_embedded_dark");
}

TEST_F(LearnPanelPictures, ArticleWithItsSideColumn) {
    gui::Window& w = show(800, {840, 1100});
    click(w, "learn-start");
    expect_golden(w, "learn_article_embedded");
    click(w, "learn-show-me");
    EXPECT_EQ(*demo_runs, 1);
    EXPECT_EQ(state().current_guide, "start");  // the panel itself stays as it is
}

TEST_F(LearnPanelPictures, StandaloneList) {
    gui::Window& w = show(std::nullopt, {420, 900});
    expect_golden(w, "learn_list_standalone");
}

}  // namespace
}  // namespace shell::learn
