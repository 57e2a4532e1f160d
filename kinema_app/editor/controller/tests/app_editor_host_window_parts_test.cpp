/*
 * Runs host steps that need a real window or a tour view, and waits on the app's loop because
 * their effects arrive later than the call. The first test sends the export action to a listener
 * in the editor's window, the second sends tour hints with the window or the tour taken away in
 * turn.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app_host_fixture.hpp"
#include "editor/actions.hpp"
#include "ui/components/tour.hpp"

namespace editor::controller {
namespace {

using namespace std::chrono_literals;
using testing::AppHostTest;
using ui::components::tour::Tour;

TEST_F(AppHostTest, TheExportActionsListenerCanUpdateTheEditorThatInvokedIt) {
    // Empty means that the listener never ran, while false would mean that it ran and the editor
    // refused the update.
    std::optional<bool> reached;
    const gui::FocusHandle focus = app.focus_handle();
    const gui::WindowHandle window = open_editor_window([&] {
        return gui::div().size_full().track_focus(focus).on_action<kinema::Export>(
            [&](const kinema::Export&, gui::Window&, gui::App& a) {
                reached = update_editor(a, weak, [](Editor& e, EditorHost&) { e.show_grid = true; });
            });
    });
    app.window(window)->focus(focus);
    run([](Editor&, EditorHost& h) { h.invoke_export(); });
    ASSERT_TRUE(wait_until([&] { return reached.has_value(); }));
    // An editor that is being updated refuses a second update, so true shows that the listener ran
    // after the step calling invoke_export had ended.
    EXPECT_TRUE(*reached);
    EXPECT_TRUE(app.read(*editor).show_grid);
}

TEST_F(AppHostTest, TourHintsShowInTheEditorsTourOnlyWithItsWindow) {
    const gui::Entity<Tour> tour = app.new_entity<Tour>([](gui::Context<Tour>& cx) { return Tour(cx); });
    const auto shown = [&]() -> std::optional<std::string> {
        const Tour& t = app.read(tour);
        if (!t.current()) return std::nullopt;
        return t.steps()[*t.current()].title;
    };
    const auto hint = [&](const char* title) {
        run([&](Editor&, EditorHost& h) { h.show_tour_hint("viewer", title, "tip", 10ms); });
    };

    editor->value().views.tour = tour;
    hint("No window");
    // Settling takes 50 ms against the hint's delay of 10 ms, which gives a wrongly queued hint
    // time to show.
    settle();
    EXPECT_EQ(shown(), std::nullopt);

    open_editor_window();
    hint("Shown");
    ASSERT_TRUE(wait_until([&] { return shown() == "Shown"; }));
    EXPECT_EQ(app.read(tour).steps()[0].anchor, "viewer");
    EXPECT_EQ(app.read(tour).steps()[0].message, "tip");

    editor->value().views.tour.reset();
    hint("No tour");
    settle();
    EXPECT_EQ(shown(), "Shown");
}

}  // namespace
}  // namespace editor::controller
