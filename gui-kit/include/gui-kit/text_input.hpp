#pragma once
// Text inputs, single- and multi-line. The text and selection live in an `InputState`
// entity; `text_input` draws it. Typing and IME composition arrive through the window's
// text-input handler; editing keys are actions bound in the key context "Input" (see
// `gui_kit::init`). The state emits `InputEvent`s: Change after each edit, PressEnter for
// Enter (secondary with a modifier held) in a single-line input, Focus and Blur.

#include <optional>
#include <string>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/component.hpp"
#include "gui/input/action.hpp"
#include "gui/text/text_system.hpp"

namespace gui_kit {

struct InputEvent {
    enum class Kind : std::uint8_t { Change, PressEnter, Focus, Blur };
    Kind kind = Kind::Change;
    bool secondary = false;
};

namespace input {
struct Backspace : gui::ActionOf<Backspace> {
    static constexpr std::string_view kName = "input::Backspace";
};
struct Delete : gui::ActionOf<Delete> {
    static constexpr std::string_view kName = "input::Delete";
};
struct Left : gui::ActionOf<Left> {
    static constexpr std::string_view kName = "input::Left";
};
struct Right : gui::ActionOf<Right> {
    static constexpr std::string_view kName = "input::Right";
};
struct SelectLeft : gui::ActionOf<SelectLeft> {
    static constexpr std::string_view kName = "input::SelectLeft";
};
struct SelectRight : gui::ActionOf<SelectRight> {
    static constexpr std::string_view kName = "input::SelectRight";
};
struct Up : gui::ActionOf<Up> {
    static constexpr std::string_view kName = "input::Up";
};
struct Down : gui::ActionOf<Down> {
    static constexpr std::string_view kName = "input::Down";
};
struct Home : gui::ActionOf<Home> {
    static constexpr std::string_view kName = "input::Home";
};
struct End : gui::ActionOf<End> {
    static constexpr std::string_view kName = "input::End";
};
struct SelectAll : gui::ActionOf<SelectAll> {
    static constexpr std::string_view kName = "input::SelectAll";
};
struct Copy : gui::ActionOf<Copy> {
    static constexpr std::string_view kName = "input::Copy";
};
struct Cut : gui::ActionOf<Cut> {
    static constexpr std::string_view kName = "input::Cut";
};
struct Paste : gui::ActionOf<Paste> {
    static constexpr std::string_view kName = "input::Paste";
};
struct Enter : gui::ActionOf<Enter> {
    static constexpr std::string_view kName = "input::Enter";
    bool secondary = false;
    bool operator==(const Enter& other) const { return secondary == other.secondary; }
};
}  // namespace input

// The key bindings of text inputs.
std::vector<gui::KeyBinding> input_bindings();

class InputState {
public:
    InputState(gui::Window& window, gui::Context<InputState>& cx);

    InputState&& placeholder(std::string text) {
        placeholder_ = std::move(text);
        return std::move(*this);
    }
    InputState&& multi_line(bool on) {
        multi_line_ = on;
        return std::move(*this);
    }

    const std::string& text() const { return text_; }
    const std::string& placeholder_text() const { return placeholder_; }
    bool is_multi_line() const { return multi_line_; }
    // Replaces the whole text, caret at its end; emits Change.
    void set_text(std::string text, gui::Context<InputState>& cx);
    const gui::FocusHandle& focus_handle() const { return focus_; }
    // In order, reversed when the caret is before the anchor.
    gui::TextRange selection() const;
    std::optional<gui::TextRange> marked() const { return marked_; }
    std::size_t caret() const { return head_; }

    // Edits; each emits Change when the text changed.
    void replace(std::optional<gui::TextRange> range, std::string_view text, gui::Context<InputState>& cx);
    void replace_and_mark(std::optional<gui::TextRange> range, std::string_view text,
                          std::optional<gui::TextRange> selection, gui::Context<InputState>& cx);
    void unmark() { marked_.reset(); }
    void select(std::size_t anchor, std::size_t head);
    void move_to(std::size_t index, bool extend);
    void erase(bool forward, gui::Context<InputState>& cx);
    std::size_t prev_char(std::size_t at) const;
    std::size_t next_char(std::size_t at) const;

    // Where the text was painted, for carets, clicks and the IME.
    struct Painted {
        gui::Bounds bounds;
        float line_height = 0;
        float scroll = 0;
        std::vector<gui::TextLine> lines;
    };
    Painted& painted() { return painted_; }
    std::size_t index_at(gui::Point p, gui::TextSystem& ts) const;
    std::optional<gui::Bounds> caret_bounds(std::size_t index, gui::TextSystem& ts) const;
    bool dragging = false;

private:
    std::string sanitize(std::string_view text) const;

    std::string text_;
    std::string placeholder_;
    bool multi_line_ = false;
    std::size_t anchor_ = 0, head_ = 0;
    std::optional<gui::TextRange> marked_;
    gui::FocusHandle focus_;
    gui::Subscription focus_events_;
    Painted painted_;
};

class TextInput final : public gui::Component {
public:
    explicit TextInput(gui::Entity<InputState> state) : state_(std::move(state)) {}

    // Without its own border, background and side space, for an input inside a framed row.
    TextInput&& unframed() && {
        framed_ = false;
        return std::move(*this);
    }
    // The name assistive technology reads for the input; the state's placeholder without it.
    TextInput&& label(std::string text) && {
        label_ = std::move(text);
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    gui::Entity<InputState> state_;
    bool framed_ = true;
    std::optional<std::string> label_;
};

inline TextInput text_input(const gui::Entity<InputState>& state) { return TextInput(state); }

}  // namespace gui_kit
