/*
 * Paints the timeline's ruler and playhead by appending shapes and texts to a TimelinePaint, and
 * works out the tick steps, tick labels and cached frame runs they need. paint_ruler puts down the
 * background first, then the work area, cached frames, ticks and markers. The PlayheadMark from
 * playhead_mark must be made beforehand: paint_ruler uses it to keep tick labels clear of the
 * playhead's pill, and paint_playhead draws the pill itself. Horizontal positions come from
 * track_x and count the label column's width, so the track begins at kTimelineLabelWidth.
 */
#include "editor/views/timeline_ruler.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "document/sessions/session_time.hpp"
#include "editor/commands/editor_tick.hpp"
#include "editor/commands/timeline_rows.hpp"
#include "editor/views/timeline_frame.hpp"
#include "editor/views/transport_time.hpp"
#include "gui/element/div.hpp"
#include "platform/saturate.hpp"
#include "ui/fit.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

namespace {

namespace shape = paint::timeline_shape;
using commands::kTimelineLabelWidth;
using commands::kTimelineRulerHeight;

// Seconds between ticks, in ascending order, since tick_step takes the first that is wide enough.
constexpr double kTickSteps[] = {0.04, 0.1, 0.2, 0.5, 1, 2, 5, 10, 30, 60};
constexpr double kTickSpacing = 70;  // pixels between ticks, at least
constexpr float kLabelSize = 12;
constexpr float kLabelWeight = 400;
constexpr float kMarkerHalfWidth = 5;

// Draws a thin bar per run of cached frames, from the start of its first frame to the end of its
// last. At 25 fps the run 10 to 14 covers 0.4 s to 0.6 s; without the added frame a run of one
// would have no width.
void paint_cached_frames(const Editor& editor, const document::DocumentSession& session, double fps,
                         const ui::Palette& palette, TimelinePaint& out) {
    if (!editor.host) return;
    for (const FrameRun& run : frame_runs(commands::cached_viewer_frames(editor, *editor.host))) {
        const float x0 = track_x(session, static_cast<double>(run.first) / fps);
        const float x1 = track_x(session, (static_cast<double>(run.last) + 1) / fps);
        out.shapes.push_back(shape::Rect{{x0, 28}, {std::max(0.0f, x1 - x0), 2}, palette.success, 0});
    }
}

void paint_work_area(const document::DocumentSession& session, const model::Composition& comp,
                     const ui::Palette& palette, TimelinePaint& out) {
    // A composition without a work area of its own shows the band over its whole duration.
    const auto [start, end] = comp.work_area.value_or(std::pair{0.0, comp.duration});
    const float x0 = track_x(session, start), x1 = track_x(session, end);
    out.shapes.push_back(shape::Rect{{x0, 22}, {std::max(0.0f, x1 - x0), 6}, palette.pressed, 3});
}

// The tick's label over the canvas unless it would run past the track or into the
// playhead's pill.
void label_tick(double time, double step, double fps, float x, gui::Size size, const PlayheadMark& playhead,
                const ui::Palette& palette, gui::Window& window, TimelinePaint& out) {
    std::string text = tick_label(time, step, fps);
    const float left = x + 4;
    const float right = left + ui::fit::measure_text_width(text, window, kLabelSize, kLabelWeight, 0);
    // Only the text is dropped here; the tick's line has already been added by paint_ticks.
    if (right > kTimelineLabelWidth + size.width) return;
    // A playhead left of the track gets no pill from paint_playhead, so it must not push labels
    // away either.
    const bool playhead_shown = playhead.x >= kTimelineLabelWidth;
    // An overlap test of two spans. With the playhead at 300 and a keep-out of 30, a label ending
    // at 270 or starting at 330 stays, and one reaching between them goes.
    if (playhead_shown && left < playhead.x + playhead.keep_out && right > playhead.x - playhead.keep_out) return;
    out.texts.push_back(ui::with_text_style(gui::div(), ui::preset::caption)
                            .absolute()
                            .left(left)
                            .top(6)
                            .whitespace_nowrap()
                            .text_color(palette.text_muted)
                            .child(std::move(text)));
}

void paint_ticks(const document::DocumentSession& session, const model::Composition& comp, double fps, gui::Size size,
                 const PlayheadMark& playhead, const ui::Palette& palette, gui::Window& window, TimelinePaint& out) {
    const double step = tick_step(session.timeline_zoom);
    // The time at the track's right edge; the zoom is in pixels per second.
    const double end = session.timeline_start + size.width / session.timeline_zoom;
    // Ticks are at least kTickSpacing apart, so no more than this fit on the track; the
    // count also ends the walk where adding a step no longer moves a huge time.
    const std::uint64_t most = platform::saturate_u32(size.width / kTickSpacing) + 2ull;
    // Starts at the multiple of the step at or before the left edge, so ticks hold their times
    // while the view scrolls. With a start of 7.3 and a step of 2 the walk begins at 6.
    double t = std::floor(session.timeline_start / step) * step;
    for (std::uint64_t i = 0; i < most && t <= end; ++i, t += step) {
        // The small allowance admits the tick at the very end of the composition when repeated
        // adding has carried it slightly past. Times before zero are skipped.
        if (!(t >= 0 && t <= comp.duration + 1e-9)) continue;
        const float x = track_x(session, t);
        // On whole pixels, so that a one-pixel tick is not smeared over two.
        out.shapes.push_back(shape::Rect{{std::round(x), 20}, {1, 10}, palette.border, 0});
        label_tick(t, step, fps, x, size, playhead, palette, window, out);
    }
}

// Markers whose triangle lies wholly off the track are left out.
void paint_markers(const document::DocumentSession& session, const model::Composition& comp, gui::Size size,
                   const ui::Palette& palette, TimelinePaint& out) {
    for (const model::Marker& marker : comp.markers) {
        const float x = track_x(session, marker.time);
        // Phrased as a negated range, so a position that is not a number is skipped too.
        if (!(x + kMarkerHalfWidth >= kTimelineLabelWidth && x - kMarkerHalfWidth <= kTimelineLabelWidth + size.width))
            continue;
        out.shapes.push_back(
            shape::Polygon{{{x - kMarkerHalfWidth, 2}, {x + kMarkerHalfWidth, 2}, {x, 10}}, palette.text_secondary});
    }
}

}  // namespace

double tick_step(double zoom) {
    for (const double step : kTickSteps) {
        if (step * zoom >= kTickSpacing) return step;
    }
    return kTickSteps[std::size(kTickSteps) - 1];
}

// Writes minutes and seconds, and adds the frame within the second for steps shorter than a
// second. At 24 fps the time 61.5 with a step of 0.5 reads 1:01.12, and with a step of 1 it reads
// 1:01.
std::string tick_label(double time, double step, double fps) {
    // Ticks are walked by adding the step, so a whole second may come a hair short of itself.
    double whole = std::floor(time + 1e-9);
    double frame = std::round(std::max(0.0, time - whole) * fps);
    // Rounding can reach a full second's worth of frames, which carries over: 1.99 s at 24 fps
    // rounds to frame 24 and becomes 0:02.00. The lower bound of 1 keeps a rate that rounds to
    // zero from carrying at frame 0.
    if (frame >= std::max(std::round(fps), 1.0)) {
        whole += 1;
        frame = 0;
    }
    // Saturated instead of cast, because converting a double outside the integer's range is
    // undefined behaviour.
    const std::uint64_t seconds = platform::saturate_u64(whole);
    const auto minutes = static_cast<unsigned long long>(seconds / 60);
    const auto secs = static_cast<unsigned>(seconds % 60);
    char text[64];
    if (step < 1) {
        std::snprintf(text, sizeof text, "%llu:%02u.%02llu", minutes, secs,
                      static_cast<unsigned long long>(platform::saturate_u64(frame)));
    } else {
        std::snprintf(text, sizeof text, "%llu:%02u", minutes, secs);
    }
    return text;
}

// Takes the frames by value in order to sort them, then joins neighbours and duplicates into
// inclusive runs. The frames 5, 3, 4, 4, 9 give the runs 3 to 5 and 9 to 9, and no frames give no
// runs.
std::vector<FrameRun> frame_runs(std::vector<std::uint64_t> frames) {
    std::sort(frames.begin(), frames.end());
    std::vector<FrameRun> runs;
    for (const std::uint64_t frame : frames) {
        if (!runs.empty() && frame - runs.back().last <= 1) runs.back().last = frame;  // sorted: never below
        else runs.push_back({frame, frame});
    }
    return runs;
}

PlayheadMark playhead_mark(const Editor& editor, const document::DocumentSession& session, gui::Window& window) {
    PlayheadMark mark;
    mark.text =
        timecode(document::frame_at_time(editor.documents, session.playhead), document::frame_rate(editor.documents));
    // The text is measured in the family paint_playhead draws it in, or the keep-out would not fit
    // the pill. The push must be matched by the pop below.
    window.push_text_style({.family = "Menlo"});
    const float width = ui::fit::measure_text_width(mark.text, window, kLabelSize, kLabelWeight, 0);
    window.pop_text_style();
    mark.x = track_x(session, session.playhead);
    // Half the text, the pill's 6 px padding on one side and a 4 px gap. A text 60 px wide keeps
    // labels 40 px away from the playhead on either side.
    mark.keep_out = width / 2 + 6 + 4;
    return mark;
}

void paint_ruler(const Editor& editor, const document::DocumentSession& session, const model::Composition& comp,
                 gui::Size size, const PlayheadMark& playhead, const ui::Palette& palette, gui::Window& window,
                 TimelinePaint& out) {
    const double fps = document::frame_rate(editor.documents);
    // A negative width is raised to zero before it becomes a rectangle.
    out.shapes.push_back(
        shape::Rect{{kTimelineLabelWidth, 0}, {std::max(size.width, 0.0f), kTimelineRulerHeight}, palette.panel, 0});
    paint_work_area(session, comp, palette, out);
    paint_cached_frames(editor, session, fps, palette, out);
    paint_ticks(session, comp, fps, size, playhead, palette, window, out);
    paint_markers(session, comp, size, palette, out);
}

void paint_playhead(const PlayheadMark& playhead, gui::Size size, const ui::Palette& palette, TimelinePaint& out) {
    // A playhead scrolled off to the left would otherwise be drawn across the label column.
    if (!(playhead.x >= kTimelineLabelWidth)) return;
    out.shapes.push_back(shape::Rect{{playhead.x, 0}, {2, std::max(size.height, 0.0f)}, palette.primary, 0});
    // The fixed 120 px box starts 60 px before the playhead, which centres the pill on it whatever
    // the text's width. label_tick relies on that centring when it clears the same distance to
    // both sides.
    out.texts.push_back(gui::div()
                            .absolute()
                            .left(playhead.x - 60)
                            .top(5)
                            .w(120)
                            .flex()
                            .flex_row()
                            .justify_center()
                            .child(gui::div()
                                       .px(6)
                                       .rounded(4)
                                       .bg(palette.primary)
                                       .text_color(palette.primary_foreground)
                                       .font_family("Menlo")
                                       .text_size(kLabelSize)
                                       .whitespace_nowrap()
                                       .child(playhead.text)));
}

}  // namespace editor::views
