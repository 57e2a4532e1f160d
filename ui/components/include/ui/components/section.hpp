#pragma once
// A foldable group of rows under a header line: chevron, title and, on request, a "Reset"
// button shown while the pointer is over the header. The rows show while the section is
// open; the advanced rows follow them only in advanced mode. A click on the header, or
// Enter or Space while it has keyboard focus, folds or unfolds the group.
//
// The fold state ("{id}-open", starting open) and the header's focus handle are kept under
// the section's id; sections drawn with the same id share them.

#include <optional>
#include <string>
#include <vector>

#include "gui/element/component.hpp"
#include "gui/element/element_id.hpp"
#include "ui/handler.hpp"

namespace ui::components::section {

class Section final : public gui::Component {
public:
    Section(gui::ElementId id, std::string title) : id_(std::move(id)), title_(std::move(title)) {}

    // Shown in the header's tooltip under the title, and given as the section's description.
    Section&& hint(std::string text) {
        hint_ = std::move(text);
        return std::move(*this);
    }
    Section&& row(gui::AnyElement element) {
        rows_.push_back(std::move(element));
        return std::move(*this);
    }
    Section&& advanced_row(gui::AnyElement element) {
        advanced_rows_.push_back(std::move(element));
        return std::move(*this);
    }
    // Shown in the header after the title, 4 px apart; a click on one does not fold the
    // section.
    Section&& header_item(gui::AnyElement element) {
        header_items_.push_back(std::move(element));
        return std::move(*this);
    }
    // Shows the section open or folded by this value instead of the kept fold state.
    Section&& open(bool on) {
        open_ = on;
        return std::move(*this);
    }
    // Called with the new open value instead of writing the kept fold state.
    Section&& on_toggle(ValueHandler<bool> f) {
        on_toggle_ = std::move(f);
        return std::move(*this);
    }
    // Puts the "Reset" button in the header.
    Section&& on_reset(Handler f) {
        on_reset_ = std::move(f);
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    gui::ElementId id_;
    std::string title_;
    std::optional<std::string> hint_;
    std::vector<gui::AnyElement> header_items_;
    std::vector<gui::AnyElement> rows_;
    std::vector<gui::AnyElement> advanced_rows_;
    std::optional<bool> open_;
    ValueHandler<bool> on_toggle_;
    Handler on_reset_;
};

}  // namespace ui::components::section
