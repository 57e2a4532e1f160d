#pragma once
// The start screen: the view that fills the editor window while no document is current.
// One per window, made with the window's editor and kept as long as it lives. It reads the
// application's lists from the host's content on every frame and never keeps them; it
// opens nothing itself, but hands paths to the content's `open_paths` and runs the items'
// actions.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "gui-kit/text_input.hpp"
#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "gui/platform/platform.hpp"
#include "shell/home/file_status.hpp"
#include "shell/home/path_key.hpp"
#include "shell/learn/view/learn_panel.hpp"
#include "ui/components/tour.hpp"

namespace shell::home::view {

enum class StartPage : std::uint8_t { Home = 0, Templates = 1, Samples = 2, Learn = 3 };

// A recent document's preview, for the modification time it was loaded for.
struct ThumbnailEntry {
    enum class State : std::uint8_t { Loading, Ready, Failed };
    std::optional<FileTime> stamp;
    State state = State::Loading;
    std::shared_ptr<const gui::BgraImage> picture;  // Ready only
};

class StartScreen {
public:
    using Clock = gui::App::Clock;

    StartScreen(gui::Window& window, gui::Context<StartScreen>& cx);

    gui::AnyElement render(gui::Window& window, gui::Context<StartScreen>& cx);

    // The table `request_file_status` checks the recent files' statuses in.
    FileStatuses& file_statuses() { return file_statuses_; }
    const FileStatuses& file_statuses() const { return file_statuses_; }

    gui::FocusHandle focus;
    gui::Entity<gui_kit::InputState> search_input;
    // Chosen once, in the UI language of the moment the screen was made.
    std::string search_placeholder;
    gui::Entity<ui::components::tour::Tour> tour;
    gui::ScrollHandle main_scroll = std::make_shared<gui::ScrollState>();
    float measured_width = 1200;  // at the last layout
    StartPage page = StartPage::Home;
    bool recent_expanded = false;
    bool tasks_expanded = false;
    bool advanced_choice = false;  // the welcome sheet's: false is the beginner's card
    std::optional<Clock::time_point> last_refresh;  // of the recent files' statuses
    std::unordered_map<PathKey, ThumbnailEntry, PathKeyHash> thumbnails;
    // Decoded once per sample id; null when a sample has no usable picture.
    std::unordered_map<std::string, std::shared_ptr<const gui::BgraImage>> sample_pictures;
    std::optional<gui::FocusHandle> welcome_focus;  // the welcome sheet's, from its first frame until it ends
    gui::Entity<learn::LearnPanel> learn_panel;  // the Learn page's guides, scrolled with the page

private:
    FileStatuses file_statuses_;
};

}  // namespace shell::home::view
