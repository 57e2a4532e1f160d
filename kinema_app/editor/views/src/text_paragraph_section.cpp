// The inspector's paragraph: alignment, box width and the path the text runs along.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue_segments.hpp"
#include "editor/commands/text_inspector_edits.hpp"
#include "editor/controller/editor_dropdowns.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/animated_slider_row.hpp"
#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"
#include "text_inspector_rows.hpp"
#include "ui/components/section.hpp"
#include "ui/components/segmented.hpp"
#include "ui/components/slider.hpp"
#include "ui/tooltip.hpp"

namespace editor::views {

namespace {

using model::UiRow;

// Masks are counted from 0 in the layer and from 1 on screen, so index 0 is shown with the number
// 1.
std::string mask_label(std::uint64_t index) {
    return platform::fill_placeholders(model::ui_text(UiRow::MaskN), {{"n", std::to_string(index + 1)}});
}

gui::AnyElement alignment(const TextInspectorFrame& frame) {
    // The order has to match the numeric values of `style.align`: the stored value selects a
    // segment by position, and the position clicked is stored as the new value. Reordering this
    // list alone would make both directions wrong.
    constexpr UiRow kAlignments[] = {UiRow::AlignLeft, UiRow::AlignCentre, UiRow::AlignRight};
    return catalogue_segments("align", kAlignments)
        .selected(static_cast<std::size_t>(frame.text.style.align))
        .on_change(controller::run_on_editor_with<std::size_t>(
            frame.weak, [control = frame.control](Editor& e, EditorHost& host, std::size_t k) {
                // The limit is applied before the narrowing cast, since 256 cast straight to eight
                // bits would wrap to 0 and pick the first alignment. The three segments here give
                // 0 to 2.
                commands::set_text_align(e, host, control, static_cast<std::uint8_t>(std::min<std::size_t>(k, 255)));
            }));
}

gui::AnyElement box_width(const TextInspectorFrame& frame) {
    const std::string title = model::ui_string(UiRow::BoxWidth);
    // The layer id in the element id keeps the sliders of different layers apart. A text without a
    // box width shows 0 here, through slider_length.
    return ui::components::slider::Slider("box-width-" + std::to_string(frame.layer.id), title,
                                          slider_length(frame.text.box_width), 0, 4000)
        .unit("px")
        .step(1)
        .decimals(0)
        .tip(ui::components::tooltip::Tip(title)
                 .with_description(model::ui_string(UiRow::BoxWidthAbout))
                 .with_other_name("Paragraph Text"))
        .on_change(controller::run_on_editor_with<double>(
            frame.weak, [control = frame.control](Editor& e, EditorHost& host, double v) {
                commands::set_text_box_width(e, host, control, v);
            }));
}

// `mask` is a zero-based index into the layer's masks, and nullopt stands for the straight line.
// Both it and `control` are captured by value because the handler runs after the frame is gone.
ui::Handler path_choice(const TextInspectorFrame& frame, std::optional<std::size_t> mask) {
    return controller::run_on_editor(frame.weak, [control = frame.control, mask](Editor& e, EditorHost& host) {
        commands::set_text_path(e, host, control, mask);
    });
}

gui::AnyElement path_dropdown(const TextInspectorFrame& frame) {
    std::vector<controller::DropdownOption> options;
    options.reserve(frame.layer.masks.size() + 1);
    // The straight line comes first and does not depend on the masks, so a layer without masks
    // still gets one entry, and one with two masks gets three. This is also the extra one in the
    // reserve above.
    options.push_back({model::ui_string(UiRow::StraightLine), path_choice(frame, std::nullopt)});
    for (std::size_t k = 0; k < frame.layer.masks.size(); ++k)
        options.push_back({mask_label(k), path_choice(frame, k)});
    // The button uses the same numbering as the entries, so a stored mask index of 1 reads as
    // number 2 in both places.
    const std::string shown =
        frame.text.path ? mask_label(frame.text.path->mask) : model::ui_string(UiRow::StraightLine);
    return controller::icon_button("text-path", shown, std::move(options));
}

}  // namespace

gui::AnyElement text_paragraph_section(const TextInspectorFrame& frame) {
    ui::components::section::Section section("paragraph", model::ui_string(UiRow::ParagraphTitle));
    section.row(alignment(frame))
        .row(box_width(frame))
        .row(labelled_row(frame, model::ui_string(UiRow::RowAlongAPath), path_dropdown(frame)));
    // The offset belongs to the path, so its row exists only while there is one. After the
    // straight line is chosen, a render that finds no path leaves the row out.
    if (frame.text.path) {
        // Unlike the box width, the offset is handed over as a property path and not as a value
        // read here, because it can be animated. The path string must keep matching where the
        // offset sits in the layer's content.
        section.row(render_animated_slider_row(frame.editor, "path-offset-" + std::to_string(frame.layer.id),
                                               model::ui_string(UiRow::RowStartAlongThePath), frame.layer, -2000, 4000,
                                               "/content/path/offset", animation::Kind::Number, false,
                                               document::ValueUnit::Px, 0, frame.weak));
    }
    return section;
}

}  // namespace editor::views
