#include "editor/controller/frame_pump.hpp"

#include <memory>
#include <utility>

namespace editor::controller {

namespace {

struct FramePump {
    WeakEditor editor;
    FrameStep step;
    std::uint32_t ticks = 0;  // wraps
    std::shared_ptr<gui::detail::TaskState<void>> task;  // cancelled when its handle is dropped
};

// Waits one tick, runs the step, and waits again: the delay counts from the end of a run.
void wait_for_tick(gui::App& app, const std::shared_ptr<FramePump>& pump) {
    app.timer(kFrameTick)
        .then(
            [pump](gui::App& a) {
                if (pump->task->cancelled) return;
                ++pump->ticks;
                const bool housekeeping = pump->ticks % kHousekeepingTicks == 0;
                const bool ran = update_editor(a, pump->editor,
                                               [&](Editor& e, EditorHost& host) { pump->step(e, host, housekeeping); });
                if (ran) wait_for_tick(a, pump);
            },
            app)
        .detach();
}

}  // namespace

gui::Task<void> run_frame_pump(gui::App& app, WeakEditor editor, FrameStep step) {
    auto [task, state] = gui::make_task<void>();
    wait_for_tick(app, std::make_shared<FramePump>(FramePump{std::move(editor), std::move(step), 0, state}));
    return std::move(task);
}

}  // namespace editor::controller
