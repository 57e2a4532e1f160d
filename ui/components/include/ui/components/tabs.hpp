#pragma once
// The two tab bars. `TabStrip` is the document bar: tabs with curved top corners on a sunken
// bar, each with a close button and a dot for unsaved changes. `PanelTabs` is a panel's
// header: flat text tabs, the chosen one underlined, that keep to the width they have by
// moving the tabs that do not fit into a "More" menu. The caller owns the selection and
// learns of choices through the handlers; with keyboard focus the arrow keys, Home and End
// move it. Each keeps its focus handle under its id; the panel header also keeps the room
// it measured in the last frame.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "gui/element/component.hpp"
#include "gui/element/element_id.hpp"
#include "ui/handler.hpp"

namespace ui::components::tabs {

struct Tab {
    std::string key;  // stable identity, part of the tab's element id
    std::string label;
    bool is_modified = false;

    Tab(std::string k, std::string l) : key(std::move(k)), label(std::move(l)) {}
    Tab&& modified(bool on) && {
        is_modified = on;
        return std::move(*this);
    }
};

class TabStrip final : public gui::Component {
public:
    explicit TabStrip(gui::ElementId id) : id_(std::move(id)) {}

    TabStrip&& tab(Tab t) {
        tabs_.push_back(std::move(t));
        return std::move(*this);
    }
    TabStrip&& selected(std::size_t index) {
        selected_ = index;
        return std::move(*this);
    }
    TabStrip&& on_select(ValueHandler<std::size_t> f) {
        on_select_ = std::move(f);
        return std::move(*this);
    }
    TabStrip&& on_close(ValueHandler<std::size_t> f) {
        on_close_ = std::move(f);
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    gui::ElementId id_;
    std::vector<Tab> tabs_;
    std::size_t selected_ = 0;
    ValueHandler<std::size_t> on_select_;
    ValueHandler<std::size_t> on_close_;
};

class PanelTabs final : public gui::Component {
public:
    explicit PanelTabs(gui::ElementId id) : id_(std::move(id)) {}

    PanelTabs&& tab(std::string label) {
        tabs_.push_back(std::move(label));
        return std::move(*this);
    }
    // The next tab's explanation for its tooltip, or none; tabs past the last tip have none.
    PanelTabs&& tip(std::optional<std::string> text) {
        tips_.push_back(std::move(text));
        return std::move(*this);
    }
    PanelTabs&& selected(std::size_t index) {
        selected_ = index;
        return std::move(*this);
    }
    PanelTabs&& on_select(ValueHandler<std::size_t> f) {
        on_select_ = std::move(f);
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    gui::ElementId id_;
    std::vector<std::string> tabs_;
    std::vector<std::optional<std::string>> tips_;
    std::size_t selected_ = 0;
    ValueHandler<std::size_t> on_select_;
};

// Which tabs of these widths the panel header shows in `room` (none measured yet: all),
// 4 px apart, leaving `more_width` for the more button when any is hidden. The selected tab
// is always shown.
std::vector<bool> visible_tabs(const std::vector<float>& widths, float more_width, std::optional<float> room,
                               std::size_t selected);

}  // namespace ui::components::tabs
