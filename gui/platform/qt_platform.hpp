/*
 * Declares the Qt implementation of Platform, which owns the text system, the appearance
 * preference and the callbacks for palette changes. The Qt application itself is not a member, so
 * it is shared by the platforms of a process and outlives them. Appearance flows from the
 * preference or, failing that, the palette, and the event filter tells the registered callbacks
 * when the palette may have changed.
 */
#pragma once
// The platform on Qt 6: QApplication's loop is the UI thread's run loop; windows are raster
// windows; prompts are Qt's file dialogs and message boxes; the appearance is read from the
// desktop's palette.

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

#include "gui/platform/platform.hpp"
#include "qt_text_system.hpp"

namespace gui::qt {

// QObject is a base so that the platform can be installed as an event filter; it declares no
// signals or slots of its own.
class QtPlatform final : public Platform, public QObject {
public:
    QtPlatform();
    ~QtPlatform() override;

    void run(std::function<void()> started) override;
    void quit() override;
    void process_events(std::chrono::milliseconds max_wait) override;
    std::function<void(std::function<void()>)> poster() const override;
    void post_delayed(std::chrono::milliseconds delay, std::function<void()> task) override;
    std::chrono::milliseconds double_click_interval() const override;

    std::unique_ptr<PlatformWindow> open_window(const WindowOptions& options, PlatformWindowHandler& handler) override;
    // The reference stays valid as long as the platform does.
    TextSystem& text_system() override { return text_; }
    std::shared_ptr<const SvgDocument> parse_svg(std::string_view text) override;

    void write_clipboard(const std::string& text) override;
    std::optional<std::string> read_clipboard() override;

    WindowAppearance appearance() const override;
    // Stores the choice without running the callbacks; the next appearance() call sees it.
    void set_appearance(AppAppearance appearance) override { preference_ = appearance; }
    // Callbacks run in the order they were added and can't be removed, so what they capture must
    // stay valid while the platform receives events.
    void on_appearance_changed(std::function<void()> callback) override {
        appearance_callbacks_.push_back(std::move(callback));
    }

    void prompt_for_paths(const PathPromptOptions& options,
                          std::function<void(std::optional<std::vector<std::string>>)> done) override;
    void prompt_for_new_path(const std::string& directory, const std::string& suggested_name,
                             std::function<void(std::optional<std::string>)> done) override;
    void prompt(PlatformWindow* parent, PromptLevel level, const std::string& message, const std::string& detail,
                const std::vector<std::string>& buttons, std::function<void(std::size_t)> done) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QtTextSystem text_;
    AppAppearance preference_ = AppAppearance::System;
    std::vector<std::function<void()>> appearance_callbacks_;
};

}  // namespace gui::qt
