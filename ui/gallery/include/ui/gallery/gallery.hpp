#pragma once
// Every control of the widget library on one page, with working handlers, for people to
// look at in the light and the dark appearance.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"
#include "ui/color/color_picker.hpp"
#include "ui/color/rgb8.hpp"
#include "ui/components/tour.hpp"

namespace ui::gallery {

inline constexpr gui::Size kGallerySize{1180, 860};

class Gallery {
public:
    // The controls, or the window chrome: title bar, tabs, empty state, logo, checklist.
    enum class Page : std::uint8_t { Controls, Chrome };

    gui::AnyElement render(gui::Window& window, gui::Context<Gallery>& cx);

    // Starts the tour over the gallery's first controls.
    void start_tour(gui::Window& window, gui::Context<Gallery>& cx);

    double opacity = 75;
    double temperature = 6500;
    double tint = 0;
    double offset = 20;
    std::size_t fit = 1;
    std::size_t tool = 0;
    bool effects_open = false;
    color::Rgb8 fill{30, 144, 255};
    int clicks = 0;
    Page page = Page::Controls;
    std::size_t document = 0;
    std::size_t panel = 0;

private:
    gui::AnyElement first_column(gui::Window& window, gui::Context<Gallery>& cx);
    gui::AnyElement second_column(gui::Window& window, gui::Context<Gallery>& cx);
    gui::AnyElement third_column(gui::Window& window, gui::Context<Gallery>& cx);
    gui::AnyElement chrome_page(gui::Window& window, gui::Context<Gallery>& cx);

    std::optional<gui::Entity<color::ColorPicker>> picker_;
    std::optional<gui::Entity<components::tour::Tour>> tour_;
};

// Ready for the gallery: the kit, the program's theme colours, simple line icons and a few
// menus for the title bar's menu strip.
void prepare_gallery_app(gui::App& app);

}  // namespace ui::gallery
