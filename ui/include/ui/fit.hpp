#pragma once
// The one-line label that fits its text to its width: cut with "…" and the whole text as a
// tooltip when it does not fit, hidden below an optional width; and the width of a
// one-line text.

#include <optional>
#include <string>
#include <string_view>

#include "gui/element/component.hpp"
#include "gui/element/div.hpp"
#include "gui/element/element_id.hpp"
#include "gui/element/styled.hpp"

namespace ui::fit {

class FitLabel final : public gui::Component, public gui::Styled<FitLabel> {
public:
    FitLabel(gui::ElementId id, std::string text) : id_(std::move(id)), text_(std::move(text)) {}
    // Styling goes to the label's own container.
    gui::Style& style() { return base_.style(); }
    FitLabel&& hide_below(float width) {
        hide_below_ = width;
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    gui::ElementId id_;
    std::string text_;
    std::optional<float> hide_below_;
    gui::Div base_;
};

// ceil(shaped width) + 1 + 2 × padding, in the window's text style at this size and weight.
float measure_text_width(std::string_view text, gui::Window& window, float size, float weight, float padding);

}  // namespace ui::fit
