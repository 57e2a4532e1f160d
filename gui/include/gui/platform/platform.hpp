#pragma once
// What the framework asks of its platform backend: the UI thread's run loop, windows with
// their events and painting, text shaping, the clipboard, the desktop's appearance and the
// system's prompts. The backend (Qt 6) lives in gui/platform; nothing here names it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/geometry.hpp"
#include "gui/input/events.hpp"

namespace gui {

class Scene;
class TextSystem;

enum class WindowAppearance : std::uint8_t { Light, VibrantLight, Dark, VibrantDark };
enum class AppAppearance : std::uint8_t { System, Light, Dark };

inline bool is_dark(WindowAppearance a) { return a == WindowAppearance::Dark || a == WindowAppearance::VibrantDark; }

enum class CursorStyle : std::uint8_t {
    Arrow,
    PointingHand,
    IBeam,
    Crosshair,
    ClosedHand,
    OpenHand,
    ResizeLeftRight,
    ResizeUpDown,
    NotAllowed,
};

struct WindowOptions {
    Size size{1440, 900};
    std::optional<Point> position;  // none: centred on the screen
    std::string title;
    Size min_size{200, 150};
    bool visible = true;
};

// An 8-bit picture: blue, green, red, alpha bytes per pixel, straight alpha.
struct BgraImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> bytes;  // width * height * 4
    // The pixel at (x, y) as 0xAARRGGBB.
    std::uint32_t pixel(std::uint32_t x, std::uint32_t y) const;
};

// A parsed SVG document (the brand logo): its size, drawn into premultiplied 8-bit RGBA
// pictures.
class SvgDocument {
public:
    virtual ~SvgDocument() = default;
    // Width and height in user units.
    virtual Size size() const = 0;
    // A `width` by `height` picture, red, green, blue, alpha bytes premultiplied, with the
    // document scaled by `scale` and moved by `translate` (in pixels), on transparency.
    virtual std::vector<std::uint8_t> render_rgba(std::uint32_t width, std::uint32_t height, float scale,
                                                  Point translate) const = 0;
};

// Edits and queries of the text an IME composes into, on behalf of the focused element.
// Ranges are UTF-8 byte ranges of the element's text.
struct TextRange {
    std::size_t start = 0;
    std::size_t end = 0;
    // Of a selection: the caret is at `start`, before the anchor at `end`.
    bool reversed = false;
    bool operator==(const TextRange&) const = default;
};

class InputHandler {
public:
    virtual ~InputHandler() = default;
    // The selection in order, `reversed` when the caret is at its start.
    virtual TextRange selected_range() = 0;
    virtual std::optional<TextRange> marked_range() = 0;
    // The text of `range`, limited to the text's end.
    virtual std::string text_for_range(TextRange range) = 0;
    // Replaces `range` (the marked text, else the selection, when none) with committed text.
    virtual void replace_text(std::optional<TextRange> range, const std::string& text) = 0;
    // Replaces `range` (as above) with composing text, which becomes the marked text;
    // `selection` is the caret or selection within the new text.
    virtual void replace_and_mark_text(std::optional<TextRange> range, const std::string& text,
                                       std::optional<TextRange> selection) = 0;
    virtual void unmark_text() = 0;
    // Where the text of `range` is on screen, in window coordinates (for the IME's popup).
    virtual std::optional<Bounds> bounds_for_range(TextRange range) = 0;
};

// The core's side of a window: the backend calls it with the window's events.
class PlatformWindowHandler {
public:
    virtual void handle_input(const PlatformInput& input) = 0;
    // Builds the frame when it is due and returns what to paint.
    virtual const Scene& draw() = 0;
    virtual void resized(Size size, float scale_factor) = 0;
    virtual void appearance_changed() = 0;
    virtual void active_changed(bool active) = 0;
    // Whether the window may close now.
    virtual bool should_close() = 0;
    virtual void closed() = 0;
    // The focused element's text input, if any.
    virtual InputHandler* input_handler() = 0;

protected:
    ~PlatformWindowHandler() = default;
};

class PlatformWindow {
public:
    virtual ~PlatformWindow() = default;
    virtual Size content_size() const = 0;
    virtual float scale_factor() const = 0;
    virtual WindowAppearance appearance() const = 0;
    virtual bool is_active() const = 0;
    virtual void set_title(const std::string& title) = 0;
    // Asks for a frame; the backend calls `draw` on its next turn.
    virtual void request_frame() = 0;
    virtual void set_cursor(CursorStyle cursor) = 0;
    // The text input or its caret moved: the IME reads the input handler again.
    virtual void input_changed() = 0;
    virtual void activate() = 0;
    virtual void minimize() = 0;
    virtual void zoom() = 0;  // maximise, or restore a maximised window
    virtual bool is_maximized() const = 0;
    virtual void toggle_fullscreen() = 0;
    virtual bool is_fullscreen() const = 0;
    virtual void start_system_move() = 0;
    // What the desktop does on a double click on a title bar (maximise or restore here).
    virtual void titlebar_double_click() = 0;
    virtual void close() = 0;
    // Paints a scene into a picture of the window's content size times its scale factor.
    virtual BgraImage render(const Scene& scene) = 0;
    // The window as the screen shows it (a real display only).
    virtual std::optional<BgraImage> grab_screen() = 0;
};

enum class PromptLevel : std::uint8_t { Info, Warning, Critical };

struct PathPromptOptions {
    bool files = true;
    bool directories = false;
    bool multiple = false;
    std::optional<std::string> prompt;  // the text of the panel's accept button
};

class Platform {
public:
    virtual ~Platform() = default;

    // Runs the UI thread's loop until `quit`, calling `started` once it runs.
    virtual void run(std::function<void()> started) = 0;
    virtual void quit() = 0;
    // Runs pending events for at most `max_wait` (tests and nested waits).
    virtual void process_events(std::chrono::milliseconds max_wait) = 0;
    // A function that runs its closure on the UI thread soon. It may be called from any
    // thread, and stays callable for the life of the process (after the platform is gone,
    // closures are dropped).
    virtual std::function<void(std::function<void()>)> poster() const = 0;
    // Runs `task` on the UI thread after `delay`; UI thread only.
    virtual void post_delayed(std::chrono::milliseconds delay, std::function<void()> task) = 0;
    virtual std::chrono::milliseconds double_click_interval() const = 0;

    virtual std::unique_ptr<PlatformWindow> open_window(const WindowOptions& options,
                                                        PlatformWindowHandler& handler) = 0;
    virtual TextSystem& text_system() = 0;
    // None when the text is not an SVG document the renderer can read.
    virtual std::shared_ptr<const SvgDocument> parse_svg(std::string_view text) = 0;

    virtual void write_clipboard(const std::string& text) = 0;
    virtual std::optional<std::string> read_clipboard() = 0;

    virtual WindowAppearance appearance() const = 0;
    virtual void set_appearance(AppAppearance appearance) = 0;
    // Called when the desktop's appearance changes.
    virtual void on_appearance_changed(std::function<void()> callback) = 0;

    // The prompts answer through their callback on the UI thread; none means cancelled.
    virtual void prompt_for_paths(const PathPromptOptions& options,
                                  std::function<void(std::optional<std::vector<std::string>>)> done) = 0;
    virtual void prompt_for_new_path(const std::string& directory, const std::string& suggested_name,
                                     std::function<void(std::optional<std::string>)> done) = 0;
    // An alert with one to three buttons; answers the index of the button chosen.
    virtual void prompt(PlatformWindow* parent, PromptLevel level, const std::string& message,
                        const std::string& detail, const std::vector<std::string>& buttons,
                        std::function<void(std::size_t)> done) = 0;
};

// The Qt 6 backend. Creating it creates the process's Qt application the first time.
std::unique_ptr<Platform> make_platform();

}  // namespace gui
