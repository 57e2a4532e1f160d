#include "editor/views/value_graph.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "animation/animated_ops.hpp"
#include "animation/key_marks.hpp"
#include "animation/value_graph.hpp"
#include "document/history/document_session.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/timeline_geometry.hpp"
#include "editor/commands/timeline_rows.hpp"
#include "editor/views/timeline_frame.hpp"
#include "gui/element/div.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

namespace {

namespace shape = paint::timeline_shape;

using commands::kTimelineLabelWidth;

constexpr float kMarkerRadius = 5.0f;
constexpr float kHandleDot = 8.0f;
constexpr float kLabelLeft = kTimelineLabelWidth + 6;
// Far off any canvas: y is held within it, so that huge values still give finite pixels.
constexpr double kFarPixels = 1e6;
constexpr std::uint8_t kChannelAccents[] = {0, 5, 2};

// Where a value of the property at a layer time lies on the canvas; none for a number that is
// not a number.
struct GraphPlace {
    const document::DocumentSession& session;
    double layer_start;
    const commands::GraphLayout& layout;
    float track_right;

    float x_of(double time) const { return track_x(session, layer_start + time); }

    std::optional<gui::Point> at(double time, double value) const {
        const float x = x_of(time);
        const double y = layout.y_of(value);
        if (std::isnan(x) || std::isnan(y)) return std::nullopt;
        return gui::Point{x, static_cast<float>(std::clamp(y, -kFarPixels, kFarPixels))};
    }

    // -1 left of the track by more than `margin`, 1 right of it by more, else 0.
    int side_of(float x, float margin) const {
        if (x < kTimelineLabelWidth - margin) return -1;
        return x > track_right + margin ? 1 : 0;
    }
};

// The curve of channel `j`, broken where a sample gives no point.
void add_curve(const GraphPlace& place, const std::vector<animation::GraphSample>& samples, std::size_t j,
               gui::Hsla color, std::vector<paint::TimelineShape>& out) {
    std::vector<gui::Point> run;
    run.reserve(samples.size());
    const auto end_run = [&] {
        if (run.size() > 1) out.push_back(shape::Polyline{std::move(run), color, 2.0f});
        run.clear();
    };
    for (const animation::GraphSample& sample : samples) {
        const std::optional<gui::Point> p =
            j < sample.values.size() ? place.at(sample.time, sample.values[j]) : std::nullopt;
        if (p) run.push_back(*p);
        else end_run();
    }
    end_run();
}

// A marker on every plotted channel at every key that shows on the track.
void add_key_markers(const GraphPlace& place, const animation::Param& param, std::size_t channels, gui::Hsla color,
                     std::vector<paint::TimelineShape>& out) {
    for (const animation::KeyMark& mark : animation::key_marks(param)) {
        if (place.side_of(place.x_of(mark.time), kMarkerRadius) != 0) continue;
        const std::vector<double> values = animation::param_sample(param, mark.time);
        for (std::size_t j = 0; j < std::min(channels, values.size()); ++j) {
            if (const std::optional<gui::Point> p = place.at(mark.time, values[j]))
                out.push_back(shape::Polygon{paint::key_marker_points(mark.interp, p->x, p->y, kMarkerRadius), color});
        }
    }
}

// Each key's incoming and outgoing ease handle: a line from the key and a round dot. A handle
// that lies off the same side of the track as its key is left out.
void add_handles(const GraphPlace& place, const animation::Param& param, const ui::Palette& palette,
                 std::vector<paint::TimelineShape>& out) {
    for (const animation::KeyHandles& key : animation::param_graph_handles(param)) {
        const std::optional<gui::Point> key_point = place.at(key.time, key.values.empty() ? 0.0 : key.values.front());
        if (!key_point) continue;
        const int key_side = place.side_of(key_point->x, kHandleDot / 2);
        for (const std::optional<animation::GraphPoint>& handle : {key.in_value_handle, key.out_value_handle}) {
            const std::optional<gui::Point> h = handle ? place.at(handle->time, handle->value) : std::nullopt;
            if (!h || (key_side != 0 && place.side_of(h->x, kHandleDot / 2) == key_side)) continue;
            out.push_back(shape::Polyline{{*key_point, *h}, palette.text_secondary, 1.0f});
            out.push_back(shape::Rect{{h->x - kHandleDot / 2, h->y - kHandleDot / 2},
                                      {kHandleDot, kHandleDot},
                                      palette.text,
                                      kHandleDot / 2});
        }
    }
}

// The value rounded to a whole number, halves to even; + 0.0 turns a rounded -0 into 0.
std::string whole_number_text(double value) {
    char text[320];  // the longest double written out in full
    const std::to_chars_result end =
        std::to_chars(text, text + sizeof text, std::nearbyint(value) + 0.0, std::chars_format::fixed, 0);
    return std::string(text, end.ptr);
}

gui::AnyElement range_label(double value, float top, const ui::Palette& palette) {
    return ui::with_text_style(gui::div().absolute().left(kLabelLeft).top(top), ui::preset::caption)
        .text_color(palette.text_muted)
        .child(whole_number_text(value));
}

}  // namespace

void render_value_graph(const Editor& editor, const commands::GraphedProperty& property, TimelinePaint& out,
                        gui::App& app) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    if (!session) return;
    const commands::ValueGraph graph = commands::value_graph(editor, property);
    if (graph.channels == 0) return;
    const ui::Palette& palette = ui::current_palette(app);
    const gui::Size area = commands::timeline_track_area(editor);
    const float top = commands::kTimelineRulerHeight;
    out.shapes.push_back(
        shape::Rect{{kTimelineLabelWidth, top}, {area.width, area.height - top}, palette.background, 0});

    const GraphPlace place{*session, property.layer->start, graph.layout, kTimelineLabelWidth + area.width};
    for (std::size_t j = 0; j < graph.channels; ++j)
        add_curve(place, graph.samples, j, ui::accent_color(kChannelAccents[j % std::size(kChannelAccents)]),
                  out.shapes);
    add_key_markers(place, property.param, graph.channels, palette.text, out.shapes);
    if (graph.channels == 1) add_handles(place, property.param, palette, out.shapes);

    out.texts.push_back(range_label(graph.layout.hi, top, palette));
    out.texts.push_back(range_label(graph.layout.lo, top + static_cast<float>(graph.layout.height), palette));
}

}  // namespace editor::views
