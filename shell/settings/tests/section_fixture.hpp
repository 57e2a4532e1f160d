#pragma once
// A kit window showing the blocks of one Settings section in a column as the body frame
// lays them out, with a data folder of its own, line icons for what it draws, and the texts
// a frame paints.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "painted_text.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
#include "shell/actions/url_opener.hpp"
#include "test_app.hpp"
#include "test_icons.hpp"

namespace shell::settings::testing {

// The kit's test icons, a mail, a folder and a link, and a rounded square for any other.
inline std::optional<std::string> section_icon(std::string_view name) {
    if (std::optional<std::string> known = ui::testing::test_icon(name)) return known;
    if (name == "icons/mail.svg")
        return ui::testing::line_icon(R"(<rect x="3" y="5" width="18" height="14" rx="2"/><path d="M3 7l9 6 9-6"/>)");
    if (name == "icons/folder-open.svg") return ui::testing::line_icon(R"(<path d="M3 6h6l2 2h10v11H3z"/>)");
    if (name == "icons/external-link.svg")
        return ui::testing::line_icon(R"(<path d="M14 4h6v6M20 4l-9 9M18 14v6H4V6h6"/>)");
    if (!name.starts_with("icons/")) return std::nullopt;
    return ui::testing::line_icon(R"(<rect x="4" y="4" width="16" height="16" rx="3"/>)");
}

class SectionTest : public gui::testing::GuiTest {
protected:
    using Blocks = std::function<std::vector<gui::AnyElement>(gui::Window&, gui::App&)>;

    SectionTest() {
        shell::testing::test_app();
        gui_kit::init(app);
        app.set_asset_source(section_icon);
        app.set_global(UrlOpener{[this](const std::string& url) { opened.push_back(url); }});
    }

    gui::Window& show(Blocks blocks, gui::Size size = {900, 640}) {
        return open(
            [blocks = std::move(blocks)](gui::Window& w, gui::Context<gui::testing::Sketch>& cx) -> gui::AnyElement {
                return gui::div().size_full().child(
                    gui::div().id("settings-body").flex_col().gap(16).py(24).px(32).children(blocks(w, cx.app())));
            },
            size, gui_kit::kit_root);
    }

    // Draws the window again with what the section reads now.
    static void redraw(gui::Window& w) {
        w.refresh();
        w.draw_now();
    }

    // The texts painted inside the element at `path`, in painting order.
    std::vector<std::string> texts_in(gui::Window& w, std::string_view path) {
        return gui::testing::painted_texts_in(w, bounds_of(w, path));
    }

    void click(gui::Window& w, std::string_view path) {
        gui::testing::click(w, bounds_of(w, path).center());
        w.draw_now();
    }

    const platform::PrivateFolder data_home = platform::PrivateFolder::create("settings-section").value();
    const platform::testing::ScopedEnv data_home_variable{"XDG_DATA_HOME", data_home.path().c_str()};
    std::vector<std::string> opened;  // the URLs handed to the desktop
};

}  // namespace shell::settings::testing
