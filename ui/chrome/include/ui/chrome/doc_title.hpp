#pragma once
// The document title of the editor's title bar: a small coloured badge with an icon, the
// document name in a fitted label ("doc-title") and an optional short status after it.

#include <optional>
#include <string>

#include "gui/color.hpp"
#include "gui/element/component.hpp"

namespace ui::chrome {

class DocTitle final : public gui::Component {
public:
    DocTitle(std::string title, gui::Hsla color, std::string icon)
        : title_(std::move(title)), color_(color), icon_(std::move(icon)) {}

    DocTitle&& status(std::string text) {
        status_ = std::move(text);
        return std::move(*this);
    }
    // Carried for the caller ("save-state"); the status text takes it as its element id.
    DocTitle&& status_id(std::string id) {
        status_id_ = std::move(id);
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    std::string title_;
    gui::Hsla color_;
    std::string icon_;
    std::optional<std::string> status_;
    std::optional<std::string> status_id_;
};

}  // namespace ui::chrome
