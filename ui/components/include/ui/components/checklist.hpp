#pragma once
// The card of a step-by-step guide: a title, the numbered steps with their done state, the
// step the user is on (the first one not done) with an optional hint, and, with a close
// callback, a close button and a "Done" button once every step is done.
//
// The close button's focus handle is kept under "{id}-close"; the Done button is "{id}-done".

#include <optional>
#include <string>
#include <vector>

#include "gui/element/component.hpp"
#include "gui/element/element_id.hpp"
#include "ui/handler.hpp"

namespace ui::components::checklist {

struct ChecklistItem {
    std::string label;
    bool done = false;
};

class Checklist final : public gui::Component {
public:
    Checklist(gui::ElementId id, std::string title) : id_(std::move(id)), title_(std::move(title)) {}

    Checklist&& item(std::string label, bool done) {
        items_.push_back(ChecklistItem{std::move(label), done});
        return std::move(*this);
    }
    // Shown under the current step.
    Checklist&& hint(std::string text) {
        hint_ = std::move(text);
        return std::move(*this);
    }
    Checklist&& on_close(Handler f) {
        on_close_ = std::move(f);
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    gui::ElementId id_;
    std::string title_;
    std::vector<ChecklistItem> items_;
    std::optional<std::string> hint_;
    Handler on_close_;
};

}  // namespace ui::components::checklist
