#pragma once
// The text button: a label with an optional leading icon, trailing shortcut hint and
// tooltip, in three sizes and four colour variants. Acts on click, and on Enter or Space
// without modifiers while it has keyboard focus.

#include <cstdint>
#include <optional>
#include <string>

#include "gui/element/component.hpp"
#include "gui/element/element_id.hpp"
#include "ui/handler.hpp"
#include "ui/tooltip.hpp"

namespace ui::components::button {

enum class ButtonSize : std::uint8_t { Small, Medium, Large };
enum class ButtonVariant : std::uint8_t { Primary, Secondary, Ghost, Danger };

class Button final : public gui::Component {
public:
    Button(gui::ElementId id, std::string label) : id_(std::move(id)), label_(std::move(label)) {}

    Button&& icon(std::string name) {  // "chevron-down" draws "icons/chevron-down.svg"
        icon_ = std::move(name);
        return std::move(*this);
    }
    Button&& shortcut(std::string binding) {
        shortcut_ = std::move(binding);
        return std::move(*this);
    }
    Button&& tooltip(tooltip::Tip tip) {
        tooltip_ = std::move(tip);
        return std::move(*this);
    }
    Button&& on_click(Handler f) {
        on_click_ = std::move(f);
        return std::move(*this);
    }
    Button&& disabled(bool on) {
        disabled_ = on;
        return std::move(*this);
    }
    Button&& full_width(bool on) {
        full_width_ = on;
        return std::move(*this);
    }
    Button&& size(ButtonSize s) {
        size_ = s;
        return std::move(*this);
    }
    Button&& variant(ButtonVariant v) {
        variant_ = v;
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    gui::ElementId id_;
    std::string label_;
    std::optional<std::string> icon_;
    std::optional<std::string> shortcut_;
    std::optional<tooltip::Tip> tooltip_;
    Handler on_click_;
    bool disabled_ = false;
    bool full_width_ = false;
    ButtonSize size_ = ButtonSize::Medium;
    ButtonVariant variant_ = ButtonVariant::Secondary;
};

}  // namespace ui::components::button
