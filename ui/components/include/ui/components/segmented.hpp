#pragma once
// A choice of one among a few options side by side in a filled track, the chosen one on a
// raised chip. Pressing another segment chooses it; with keyboard focus the arrow keys, Home and
// End move the choice. The caller owns the selection and learns of changes through
// `on_change`; only the focus handle is kept, under the control's id.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "gui/element/component.hpp"
#include "gui/element/element_id.hpp"
#include "ui/handler.hpp"
#include "ui/tooltip.hpp"

namespace ui::components::segmented {

struct Segment {
    std::optional<std::string> label_text;
    std::optional<tooltip::Tip> tip_content;  // its title also names an icon-only segment
    std::optional<std::string> icon_name;  // "star" draws "icons/star.svg"

    Segment&& label(std::string text) {
        label_text = std::move(text);
        return std::move(*this);
    }
    Segment&& tip(tooltip::Tip t) {
        tip_content = std::move(t);
        return std::move(*this);
    }
    Segment&& icon(std::string name) {
        icon_name = std::move(name);
        return std::move(*this);
    }
};

// The width a track of `segments` takes with every label shown whole, in the text of a
// compact or a regular control.
float width_with_labels(const std::vector<Segment>& segments, bool compact, gui::Window& window);

class SegmentedControl final : public gui::Component {
public:
    explicit SegmentedControl(gui::ElementId id) : id_(std::move(id)) {}

    SegmentedControl&& segment(Segment s) {
        segments_.push_back(std::move(s));
        return std::move(*this);
    }
    SegmentedControl&& selected(std::size_t index) {
        selected_ = index;
        return std::move(*this);
    }
    SegmentedControl&& on_change(ValueHandler<std::size_t> f) {
        on_change_ = std::move(f);
        return std::move(*this);
    }
    // 24 px high segments with 9 px side padding and 12 px text.
    SegmentedControl&& compact(bool on) {
        compact_ = on;
        return std::move(*this);
    }
    // The track spans its parent and the segments share it equally.
    SegmentedControl&& full_width(bool on) {
        full_width_ = on;
        return std::move(*this);
    }
    // Segments wrap onto further lines when the width does not hold them.
    SegmentedControl&& wrap(bool on) {
        wrap_ = on;
        return std::move(*this);
    }
    // A press on the chosen segment reports it too, for segments that each run a command.
    SegmentedControl&& report_chosen(bool on) {
        report_chosen_ = on;
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    gui::ElementId id_;
    std::vector<Segment> segments_;
    std::size_t selected_ = 0;
    ValueHandler<std::size_t> on_change_;
    bool compact_ = false;
    bool full_width_ = false;
    bool wrap_ = false;
    bool report_chosen_ = false;
};

}  // namespace ui::components::segmented
