/*
 * Keeps an input's text, its selection as two byte offsets (a fixed anchor and a moving head,
 * which is the caret) and the range under IME composition. Edits clamp their range to the text,
 * clean the inserted string, splice it in and then set the caret from the inserted length. Hit
 * testing and caret placement read the geometry stored by the last paint, so they have no answer
 * of their own until lines have been painted.
 */
#include <algorithm>

#include "gui-kit/text_input.hpp"
#include "gui/window/window.hpp"
#include "platform/utf8.hpp"

namespace gui_kit {

using namespace gui;

namespace {

// The keys must be ones that `KeyBinding::make` accepts, since its result is dereferenced
// directly.
KeyBinding bind(std::string_view keys, const Action& action) {
    return *KeyBinding::make(keys, action, std::string("Input"));
}

}  // namespace

std::vector<KeyBinding> input_bindings() {
    input::Enter secondary;
    secondary.secondary = true;
    return {bind("backspace", input::Backspace{}),
            bind("delete", input::Delete{}),
            bind("left", input::Left{}),
            bind("right", input::Right{}),
            bind("shift-left", input::SelectLeft{}),
            bind("shift-right", input::SelectRight{}),
            bind("up", input::Up{}),
            bind("down", input::Down{}),
            bind("home", input::Home{}),
            bind("end", input::End{}),
            bind("cmd-a", input::SelectAll{}),
            bind("cmd-c", input::Copy{}),
            bind("cmd-x", input::Cut{}),
            bind("cmd-v", input::Paste{}),
            bind("enter", input::Enter{}),
            bind("shift-enter", secondary),
            bind("cmd-enter", secondary),
            bind("alt-enter", secondary)};
}

InputState::InputState(Window& window, Context<InputState>& cx) : focus_(cx.app().focus_handle().tab_stop(true)) {
    // The state owns this subscription, so the callback holds it weakly; a strong handle would
    // make the state keep itself alive.
    focus_events_ = window.observe_focus(focus_.id(), [weak = cx.weak_entity()](bool on, Window&, App& app) {
        if (auto me = weak.upgrade()) {
            app.update(*me, [&](InputState& s, Context<InputState>& c) {
                // Leaving the field ends the composition; otherwise a later edit without a range
                // would overwrite the old marked text.
                if (!on) s.marked_.reset();
                c.emit(InputEvent{on ? InputEvent::Kind::Focus : InputEvent::Kind::Blur});
                c.notify();
            });
        }
    });
}

TextRange InputState::selection() const {
    return {std::min(anchor_, head_), std::max(anchor_, head_), head_ < anchor_};
}

// Swaps one byte for one byte, so the length stays the same and offsets into the text remain
// valid.
std::string InputState::sanitize(std::string_view text) const {
    std::string out(text);
    if (!multi_line_) std::replace(out.begin(), out.end(), '\n', ' ');
    return out;
}

// Emits Change even when the new text equals the old, unlike `replace`.
void InputState::set_text(std::string text, Context<InputState>& cx) {
    text_ = sanitize(text);
    anchor_ = head_ = text_.size();
    marked_.reset();
    cx.emit(InputEvent{InputEvent::Kind::Change});
    cx.notify();
}

void InputState::replace(std::optional<TextRange> range, std::string_view text, Context<InputState>& cx) {
    // An explicit range wins, then the composition, then the selection, so committed IME text
    // replaces its own preview.
    const TextRange r = range ? *range : marked_ ? *marked_ : selection();
    // Start is clamped first so that the bounds given to `std::clamp` are in order. In a text of 5
    // bytes, 3..9 becomes 3..5 and 7..9 becomes 5..5, which appends.
    const std::size_t start = std::min(r.start, text_.size()), end = std::clamp(r.end, start, text_.size());
    const std::string insert = sanitize(text);
    // Compared before the splice destroys the old bytes.
    const bool changed = text_.compare(start, end - start, insert) != 0;
    text_.replace(start, end - start, insert);
    anchor_ = head_ = start + insert.size();
    marked_.reset();
    if (changed) cx.emit(InputEvent{InputEvent::Kind::Change});
    cx.notify();
}

void InputState::replace_and_mark(std::optional<TextRange> range, std::string_view text, std::optional<TextRange> sel,
                                  Context<InputState>& cx) {
    const TextRange r = range ? *range : marked_ ? *marked_ : selection();
    const std::size_t start = std::min(r.start, text_.size()), end = std::clamp(r.end, start, text_.size());
    const std::string insert = sanitize(text);
    text_.replace(start, end - start, insert);
    marked_ = TextRange{start, start + insert.size()};
    if (sel) {
        // The given selection counts from the start of the inserted text. With start 4 and 3 bytes
        // inserted, 1..9 gives anchor 5 and head 7.
        anchor_ = start + std::min(sel->start, insert.size());
        head_ = start + std::min(sel->end, insert.size());
    } else {
        anchor_ = head_ = start + insert.size();
    }
    cx.notify();
}

// Clamps to the length only, so callers pass character boundaries. It has no context to notify
// with; redrawing is up to the caller.
void InputState::select(std::size_t anchor, std::size_t head) {
    anchor_ = std::min(anchor, text_.size());
    head_ = std::min(head, text_.size());
}

void InputState::move_to(std::size_t index, bool extend) {
    head_ = std::min(index, text_.size());
    if (!extend) anchor_ = head_;
}

std::size_t InputState::prev_char(std::size_t at) const {
    // The test for 0 keeps the unsigned subtraction from wrapping round.
    return at == 0 ? 0 : platform::utf8_char_floor(text_, at - 1);
}

std::size_t InputState::next_char(std::size_t at) const {
    return at >= text_.size() ? text_.size() : platform::utf8_char_ceil(text_, at + 1);
}

void InputState::erase(bool forward, Context<InputState>& cx) {
    TextRange r = selection();
    // A bare caret grows by one character in the chosen direction. At the edge of the text the
    // range stays empty and nothing is edited or notified.
    if (r.start == r.end) {
        if (forward) r.end = next_char(r.end);
        else r.start = prev_char(r.start);
    }
    if (r.start != r.end) replace(r, "", cx);
}

std::size_t InputState::index_at(Point p, TextSystem& ts) const {
    const Painted& pt = painted_;
    if (pt.lines.empty()) return 0;
    const float y = p.y - pt.bounds.top();
    // Clamped as a float, because casting a negative value to an unsigned type is undefined. With
    // a line height of 20, y = 45 gives row 2 if there are that many; points above or below the
    // text land on the first or last row.
    const auto row = static_cast<std::size_t>(
        std::clamp(y / std::max(pt.line_height, 1.0f), 0.0f, static_cast<float>(pt.lines.size() - 1)));
    const TextLine& line = pt.lines[row];
    return line.start + ts.index_for_x(line.shaped, p.x - pt.bounds.left() + pt.scroll);
}

std::optional<Bounds> InputState::caret_bounds(std::size_t index, TextSystem& ts) const {
    const Painted& pt = painted_;
    if (pt.lines.empty()) return std::nullopt;
    // Finds the last row that starts at or before the index. With rows starting at 0 and 3, index
    // 2 stays on the first row and 3 moves to the second.
    std::size_t row = 0;
    while (row + 1 < pt.lines.size() && index >= pt.lines[row + 1].start) ++row;
    const TextLine& line = pt.lines[row];
    const float x = ts.x_for_index(line.shaped, std::min(index, line.end) - line.start);
    return Bounds{{pt.bounds.left() + x - pt.scroll, pt.bounds.top() + pt.line_height * static_cast<float>(row)},
                  {1.5f, pt.line_height}};
}

}  // namespace gui_kit
