#pragma once
// The timeline panel's ruler: its background, the work area, the bars of the frames the
// preview holds, the time ticks with their labels and the composition markers; and the
// playhead, a line over everything with its time in a pill on the ruler.

#include <cstdint>
#include <string>
#include <vector>

#include "document/history/document_session.hpp"
#include "editor/editor.hpp"
#include "editor/views/timeline_paint.hpp"
#include "gui/geometry.hpp"
#include "gui/window/window.hpp"
#include "model/project.hpp"
#include "ui/palette.hpp"

namespace editor::views {

// Seconds between ticks: the first of 0.04, 0.1, 0.2, 0.5, 1, 2, 5, 10, 30 and 60 that
// lies at least 70 px apart at `zoom` pixels a second; 60 when none does.
double tick_step(double zoom);

// "m:ss.ff" (ff the frame within the second) for steps below a second, else "m:ss";
// minutes are not wrapped into hours.
std::string tick_label(double time, double step, double fps);

// A run of consecutive frames, both ends included.
struct FrameRun {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    bool operator==(const FrameRun&) const = default;
};

// The frames sorted and cut into runs of consecutive ones.
std::vector<FrameRun> frame_runs(std::vector<std::uint64_t> frames);

// The playhead's time text and where it stands; tick labels keep out of `keep_out` pixels
// either side of `x`.
struct PlayheadMark {
    std::string text;
    float x = 0;
    float keep_out = 0;
};

PlayheadMark playhead_mark(const Editor& editor, const document::DocumentSession& session, gui::Window& window);

void paint_ruler(const Editor& editor, const document::DocumentSession& session, const model::Composition& comp,
                 gui::Size size, const PlayheadMark& playhead, const ui::Palette& palette, gui::Window& window,
                 TimelinePaint& out);

// Nothing while the playhead lies left of the track area.
void paint_playhead(const PlayheadMark& playhead, gui::Size size, const ui::Palette& palette, TimelinePaint& out);

}  // namespace editor::views
