/*
 * Draws a group of segments, of which one is chosen, on a shared rounded track. segment_width is
 * the single formula behind both the natural width and the smallest width of a segment, so the
 * sizes given to callers and the limits set on the layout agree. The build never changes
 * selected_; presses and the track's key handler get on_change_ to report with. The track holds
 * the focus for the whole group.
 */
#include "ui/components/segmented.hpp"

#include <algorithm>
#include <memory>

#include "gui-kit/icon.hpp"
#include "gui/element/div.hpp"
#include "gui/window/window.hpp"
#include "tab_keys.hpp"
#include "ui/fit.hpp"
#include "ui/focus_ring.hpp"
#include "ui/palette.hpp"
#include "ui/shadows.hpp"
#include "ui/text_preset.hpp"

namespace ui::components::segmented {

using namespace gui;

namespace {

constexpr float kIconSize = 16;
constexpr float kLabelFloor = 24;  // a label may be cut down to this
constexpr float kIconLabelGap = 6;
constexpr float kTrackPadding = 2;
constexpr float kSegmentGap = 2;

float segment_padding(bool compact) { return compact ? 9.0f : 12.0f; }

const TextPreset& label_preset(bool compact) { return compact ? preset::caption : preset::body_medium; }

constexpr float kLabelWeight = 500;

// A segment whose label takes `label` px.
float segment_width(const Segment& s, float padding, float label) {
    // The icon gap counts only when both parts are there. An icon with a 40 px label at 12 px
    // padding takes 24 + 16 + 40 + 6 = 86.
    float w = 2 * padding;
    if (s.icon_name) w += kIconSize;
    if (s.label_text) w += label;
    if (s.icon_name && s.label_text) w += kIconLabelGap;
    return w;
}

float segment_min_width(const Segment& s, float padding) { return segment_width(s, padding, kLabelFloor); }

// The least width the track may shrink to. When wrapping, the widest segment is enough, since each
// can have a line of its own; otherwise all stand side by side with gaps. Three segments with
// labels alone at 12 px padding need 48 each: 4 + 144 + 4 = 152 in one line, but 4 + 48 = 52 when
// wrapping.
float track_min_width(const std::vector<Segment>& segments, float padding, bool wrap) {
    float content = 0;
    for (const Segment& s : segments) {
        const float w = segment_min_width(s, padding);
        content = wrap ? std::max(content, w) : content + w;
    }
    if (!wrap && segments.size() > 1) content += kSegmentGap * static_cast<float>(segments.size() - 1);
    return 2 * kTrackPadding + content;
}

// A segment with an icon alone is named by its tip's title; with neither label nor tip the name is
// empty.
std::string accessible_name(const Segment& s) {
    if (s.label_text) return *s.label_text;
    if (s.tip_content) return s.tip_content->title;
    return {};
}

}  // namespace

// The width at which every label shows in full on one line. `compact` must match the control's own
// setting, since it picks both the text size and the padding. No segments give just the track
// padding, 4.
float width_with_labels(const std::vector<Segment>& segments, bool compact, Window& window) {
    const float size = label_preset(compact).size;
    float width = 2 * kTrackPadding;
    for (const Segment& s : segments) {
        const float label = s.label_text ? fit::measure_text_width(*s.label_text, window, size, kLabelWeight, 0) : 0;
        width += segment_width(s, segment_padding(compact), label);
    }
    if (segments.size() > 1) width += kSegmentGap * static_cast<float>(segments.size() - 1);
    return width;
}

AnyElement SegmentedControl::build(Window& window, App& app) {
    const Palette& palette = current_palette(app);
    const FocusHandle focus = kept_tab_stop(window, app, id_);
    const float padding = segment_padding(compact_);
    const std::size_t count = segments_.size();

    Div track = div()
                    .id(id_)
                    .role("radiogroup")
                    .track_focus(focus)
                    .flex()
                    .min_w(track_min_width(segments_, padding, wrap_))
                    .p(kTrackPadding)
                    .gap(kSegmentGap)
                    .rounded(8)
                    .bg(palette.subtle_fill)
                    .focus_visible(refine().shadow(focus_ring_shadows(palette)))
                    .on_key_down(tabs::navigation_keys(selected_, count, on_change_, true));
    if (full_width_) track.w_full();
    if (wrap_) track.flex_wrap();

    for (std::size_t i = 0; i < count; ++i) {
        const Segment& s = segments_[i];
        const bool chosen = i == selected_;
        // A press on the segment already chosen is reported only when report_chosen_ asks for it.
        const bool reports = !chosen || report_chosen_;
        // The smallest width is the same figure that track_min_width adds up, so at the track's
        // own minimum each segment still has its padding, its icon and 24 px of label.
        Div seg = div()
                      .id(ElementId(i))
                      .role("radio")
                      .label(accessible_name(s))
                      .selected(chosen)
                      .h(compact_ ? 24 : 28)
                      .px(padding)
                      .min_w(segment_min_width(s, padding))
                      .flex()
                      .items_center()
                      .justify_center()
                      .gap(kIconLabelGap)
                      .rounded(6);
        with_text_style(seg, label_preset(compact_));
        seg.font_weight(kLabelWeight).whitespace_nowrap().cursor_pointer();
        // When wrapping, segments must not shrink, or they would squeeze together instead of
        // moving to a new line; growing then fills each line. Full width without wrapping gives
        // them equal shares.
        if (wrap_) seg.flex_grow(1).flex_shrink_0();
        else if (full_width_) seg.flex_1();
        if (chosen) seg.text_color(palette.text).bg(palette.segment_selected).shadow(chip_shadows(palette));
        else seg.text_color(palette.text_secondary).hover(refine().text(palette.text));
        if (s.tip_content) seg.tooltip(tooltip::tip_builder(*s.tip_content));
        seg.on_mouse_down(MouseButton::Left,
                          [i, reports, focus, on_change = on_change_](const MouseDownEvent&, Window& w, App& a) {
                              // The choice is made on the press; focus goes to the track, not the segment.
                              w.prevent_default();
                              // Focus moves on every left press, reported or not, and before the
                              // handler runs, so a handler that moves the focus elsewhere has the
                              // last word.
                              w.focus(focus);
                              if (on_change && reports) (*on_change)(i, w, a);
                          });
        if (s.icon_name)
            seg.child(div().flex_shrink_0().child(gui_kit::icon("icons/" + *s.icon_name + ".svg", kIconSize)));
        if (s.label_text) {
            // The zero minimum lets the holder get narrower than its text, without which the label
            // could not be cut down.
            Div holder = div().min_w(0).flex().items_center();
            // A tip is already attached to the segment, so the label is just truncated; otherwise
            // FitLabel takes it, with an id made from the index to keep the labels apart.
            if (s.tip_content) holder.child(div().min_w(0).truncate().child(*s.label_text));
            else holder.child(fit::FitLabel(ElementId("segment-label", static_cast<std::int64_t>(i)), *s.label_text));
            seg.child(std::move(holder));
        }
        track.child(std::move(seg));
    }
    return track;
}

}  // namespace ui::components::segmented
