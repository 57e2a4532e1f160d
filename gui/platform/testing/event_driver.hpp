#pragma once
// Drives a window with synthetic events as the platform would deliver them (for tests):
// each call builds the platform's own event and sends it to the window at once.

#include <optional>
#include <string>
#include <vector>

#include "gui/input/events.hpp"
#include "gui/platform/platform.hpp"

namespace gui {
class Window;
}

namespace gui::testing {

// Makes the test run on the headless platform (call before the first app is made).
void use_offscreen_platform();

void mouse_down(Window& w, Point at, MouseButton button = MouseButton::Left, Modifiers m = {});
void mouse_up(Window& w, Point at, MouseButton button = MouseButton::Left, Modifiers m = {});
void mouse_move(Window& w, Point at, bool left_held = false);
void click(Window& w, Point at, MouseButton button = MouseButton::Left, Modifiers m = {});
void scroll(Window& w, Point at, Point pixels);
// A key by its name ("a", "enter", "tab", "left", ","), with what it types when it types.
void key(Window& w, const std::string& name, Modifiers m = {}, const std::string& text = {});
// Keys that type each character of plain ASCII text.
void type(Window& w, const std::string& text);
// An input method composing `preedit` with its caret at `cursor` (a UTF-16 offset), or
// committing `commit` in place of `replace_length` UTF-16 units from `replace_from` units
// after the caret.
void ime_preedit(Window& w, const std::string& preedit, int cursor);
void ime_commit(Window& w, const std::string& commit, int replace_from = 0, int replace_length = 0);
// What an input method reads of the window's text input: positions in UTF-16 units, texts
// in UTF-8; none where the window gives no answer.
struct ImeAnswers {
    std::optional<bool> enabled;
    std::optional<int> cursor;
    std::optional<int> anchor;
    std::optional<int> absolute_cursor;
    std::optional<std::string> surrounding;
    std::optional<std::string> selection;
    std::optional<int> maximum_length;
    std::optional<bool> read_only;
    bool operator==(const ImeAnswers&) const = default;
};
ImeAnswers ime_query(Window& w);
void drop_files(Window& w, Point at, const std::vector<std::string>& paths);
// Files dragged from outside over the window and held there, then dragged out again.
void drag_files_over(Window& w, Point at, const std::vector<std::string>& paths);
void drag_files_out(Window& w);
// Answers the open alert with its button `index`; false when no alert is open.
bool answer_alert(std::size_t index);
// What the open alert says, and its buttons in order.
struct AlertText {
    std::string message;
    std::string detail;
    std::vector<std::string> buttons;
    bool operator==(const AlertText&) const = default;
};
// The open alert's texts; none when no alert is open.
std::optional<AlertText> open_alert();
// Cancels the open file dialog; false when none is open.
bool cancel_file_dialog();
// Writes a picture as a PNG file; false when that fails.
bool save_png(const BgraImage& image, const std::string& path);
// Runs the platform's pending events (deliveries posted to the UI thread).
void pump();
// Whether the platform shows the window minimised.
bool is_minimized(Window& w);

}  // namespace gui::testing
