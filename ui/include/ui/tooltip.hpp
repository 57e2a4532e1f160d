#pragma once
// The program's one hover hint: a raised card with a bold title, an optional key-cap
// label, an optional description and an optional "also called" line.

#include <functional>
#include <optional>
#include <string>

#include "gui/element/view.hpp"
#include "gui/window/window.hpp"

namespace ui::components::tooltip {

struct Tip {
    std::string title;
    std::optional<std::string> description;
    std::optional<std::string> keystroke;  // binding notation ("alt-cmd-h"), shown as glyphs
    std::optional<std::string> other_name;

    Tip() = default;
    explicit Tip(std::string t) : title(std::move(t)) {}
    Tip&& with_description(std::string text) && {
        description = std::move(text);
        return std::move(*this);
    }
    Tip&& with_keystroke(std::string binding) && {
        keystroke = std::move(binding);
        return std::move(*this);
    }
    Tip&& with_other_name(std::string name) && {
        other_name = std::move(name);
        return std::move(*this);
    }
    bool operator==(const Tip&) const = default;
};

// The tooltip view: a new model object owning the tip.
gui::AnyView new_tip_view(Tip tip, gui::App& app);
// A tooltip builder for `Div::tooltip` that makes a tip view from a copy of `tip`.
std::function<gui::AnyView(gui::Window&, gui::App&)> tip_builder(Tip tip);
// The card's fixed width: the widest line plus 22 px, at most 300 px.
float tip_width(const Tip& tip, gui::Window& window);

}  // namespace ui::components::tooltip
