#pragma once
// The icon buttons of the editor's bars: what each shows, its tip and what a click does.

#include <memory>
#include <optional>

#include "gui/element/element.hpp"
#include "gui/input/action.hpp"
#include "model/ui_rows.hpp"
#include "ui/handler.hpp"
#include "ui/tooltip.hpp"

namespace editor::views {

// A tip's rows: the title and description are read in the UI language when the tip is made.
struct TipRows {
    model::UiRow title{};
    std::optional<model::UiRow> description;
    const char* keystroke = nullptr;  // binding notation, or none
    const char* other_name = nullptr;  // the name other programs give it, or none
};

ui::components::tooltip::Tip tip_of(const TipRows& rows);

struct BarButton {
    const char* id = nullptr;
    const char* icon = nullptr;  // an asset path such as "icons/play.svg"
    TipRows tip;
    std::shared_ptr<const gui::Action> action;  // sent into the window on a click
    ui::Handler handler;  // run on a click instead, when there is no action
    bool toggled = false;
};

gui::AnyElement bar_button(const BarButton& button);

// One shared `A` for the buttons of every frame.
template <class A>
std::shared_ptr<const gui::Action> shared_action() {
    static const std::shared_ptr<const gui::Action> action = std::make_shared<const A>();
    return action;
}

}  // namespace editor::views
