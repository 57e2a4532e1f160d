/*
 * Wraps the headless Qt platform so that file panels never appear: a request to open or save is
 * queued in a PanelScript shared with the test, and its callback waits there until the test
 * answers. Everything else, alerts included, is passed on to the wrapped platform. Requests of
 * each kind are answered oldest first, and the two queues are independent of each other.
 */
#include "scripted_panels.hpp"

#include <utility>

#include "event_driver.hpp"

namespace gui::testing {

bool PanelScript::answer_open(std::optional<std::vector<std::string>> paths) {
    if (open.empty()) return false;
    // The request is moved out and removed before its callback runs, so a callback that asks for
    // another panel can add to the queue, and one that answers again gets the next request, not
    // this one.
    OpenPanel panel = std::move(open.front());
    open.pop_front();
    panel.done(std::move(paths));
    return true;
}

bool PanelScript::answer_save(std::optional<std::string> path) {
    if (save.empty()) return false;
    SavePanel panel = std::move(save.front());
    save.pop_front();
    // An empty optional is handed on like any path, and still uses up the request.
    panel.done(std::move(path));
    return true;
}

namespace {

// A new virtual of Platform needs an override here that forwards it, or the wrapped platform will
// not receive the call.
class ScriptedPlatform final : public Platform {
public:
    ScriptedPlatform(std::unique_ptr<Platform> inner, std::shared_ptr<PanelScript> script)
        : inner_(std::move(inner)), script_(std::move(script)) {}

    void run(std::function<void()> started) override { inner_->run(std::move(started)); }
    void quit() override { inner_->quit(); }
    void process_events(std::chrono::milliseconds max_wait) override { inner_->process_events(max_wait); }
    std::function<void(std::function<void()>)> poster() const override { return inner_->poster(); }
    void post_delayed(std::chrono::milliseconds delay, std::function<void()> task) override {
        inner_->post_delayed(delay, std::move(task));
    }
    std::chrono::milliseconds double_click_interval() const override { return inner_->double_click_interval(); }
    std::unique_ptr<PlatformWindow> open_window(const WindowOptions& options, PlatformWindowHandler& handler) override {
        return inner_->open_window(options, handler);
    }
    TextSystem& text_system() override { return inner_->text_system(); }
    std::shared_ptr<const SvgDocument> parse_svg(std::string_view text) override { return inner_->parse_svg(text); }
    void write_clipboard(const std::string& text) override { inner_->write_clipboard(text); }
    std::optional<std::string> read_clipboard() override { return inner_->read_clipboard(); }
    WindowAppearance appearance() const override { return inner_->appearance(); }
    void set_appearance(AppAppearance appearance) override { inner_->set_appearance(appearance); }
    void on_appearance_changed(std::function<void()> callback) override {
        inner_->on_appearance_changed(std::move(callback));
    }
    void prompt_for_paths(const PathPromptOptions& options,
                          std::function<void(std::optional<std::vector<std::string>>)> done) override {
        // Returns without calling done, so the caller carries on while the panel counts as open.
        // The options are stored with the callback for the test to inspect.
        script_->open.push_back({options, std::move(done)});
    }
    void prompt_for_new_path(const std::string& directory, const std::string& suggested_name,
                             std::function<void(std::optional<std::string>)> done) override {
        script_->save.push_back({directory, suggested_name, std::move(done)});
    }
    void prompt(PlatformWindow* parent, PromptLevel level, const std::string& message, const std::string& detail,
                const std::vector<std::string>& buttons, std::function<void(std::size_t)> done) override {
        // Alerts stay real message boxes, so open_alert and answer_alert work with this platform
        // too.
        inner_->prompt(parent, level, message, detail, buttons, std::move(done));
    }

private:
    std::unique_ptr<Platform> inner_;
    // Shared because the test answers through its own pointer; requests left unanswered live as
    // long as the script does, not the platform.
    std::shared_ptr<PanelScript> script_;
};

}  // namespace

std::unique_ptr<Platform> scripted_platform(std::shared_ptr<PanelScript> script) {
    // Has to come before make_platform, as the platform choice is read when Qt's application
    // starts.
    use_offscreen_platform();
    return std::make_unique<ScriptedPlatform>(make_platform(), std::move(script));
}

}  // namespace gui::testing
