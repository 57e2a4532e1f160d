/*
 * Builds the layer inspector as one column: a header with the layer's name and time span, then the
 * sections that suit the current mode. Everything is drawn from one LayerInspectorFrame, gathered
 * at the start of the render and passed by reference to each section. Sections that do not apply
 * to the layer come back empty and take no room.
 */
#include "editor/views/layer_inspector.hpp"

#include <optional>
#include <string>
#include <utility>

#include "document/sessions/documents.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/views/comp_summary.hpp"
#include "gui/element/div.hpp"
#include "layer_content_sections.hpp"
#include "layer_expression_section.hpp"
#include "layer_following_section.hpp"
#include "layer_inspector_frame.hpp"
#include "layer_inspector_sections.hpp"
#include "layer_kind_name.hpp"
#include "layer_masks_section.hpp"
#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"
#include "simple_animation_section.hpp"
#include "ui/appearance.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

namespace {

using gui::div;

// The column of sections, each in a box 16 px in from either side.
class Sections {
public:
    void add(gui::AnyElement section) { column_.child(div().px(16).child(std::move(section))); }
    // An empty section is dropped here, before it gets a box, so it leaves no padded gap. A filled
    // one is unwrapped and goes to the overload above.
    void add(std::optional<gui::AnyElement> section) {
        if (section) add(std::move(*section));
    }
    // Moves the column out, so it can be called only on a list that is finished with.
    gui::Div take() && { return std::move(column_); }

private:
    gui::Div column_ = div().flex().flex_col();
};

gui::AnyElement header(const LayerInspectorFrame& frame) {
    // Serves twice: inside the span text, and as the title of a layer whose name is empty.
    const std::string kind = model::ui_string(layer_kind_name(model::content_kind(frame.layer.content)));
    const std::string span = platform::fill_placeholders(
        model::ui_string(model::UiRow::LayerSpan), {{"kind", kind},
                                                    {"from", duration_timecode(frame.comp.rate, frame.layer.in_point)},
                                                    {"to", duration_timecode(frame.comp.rate, frame.layer.out_point)}});
    return div()
        .flex()
        .flex_col()
        .gap(2)
        .pt(12)
        .px(16)
        .pb(8)
        .child(ui::with_text_style(div(), ui::preset::title_small)
                   .id("layer-title")
                   .truncate()
                   .child(frame.layer.name.empty() ? kind : frame.layer.name))
        .child(ui::with_text_style(div(), ui::preset::caption)
                   .id("layer-span")
                   .text_color(frame.palette.text_secondary)
                   .child(span));
}

// In the order the inspector shows them.
gui::Div sections(const LayerInspectorFrame& frame) {
    Sections list;
    list.add(layer_template_section(frame));
    // The short animation section and the advanced group below exclude each other; the other
    // sections are asked for in both modes.
    if (!frame.advanced) list.add(simple_animation_section(frame));
    list.add(layer_properties_section(frame));
    list.add(layer_content_section(frame));
    if (frame.advanced) {
        list.add(layer_relations_section(frame));
        list.add(layer_time_section(frame));
        list.add(layer_masks_section(frame));
        // Building this one also points the editor's follow set-up at the shown layer, so it is
        // more than drawing.
        list.add(layer_following_section(frame));
        list.add(layer_expression_section(frame));
    }
    list.add(layer_align_section(frame));
    return std::move(list).take();
}

}  // namespace

gui::AnyElement render_layer_inspector(const Editor& editor, const model::Layer& layer,
                                       const controller::WeakEditor& weak, gui::Window& window, gui::App& app) {
    const std::optional<LayerInspectorFrame> frame = layer_inspector_frame(editor, layer, weak, window, app);
    // Without a document or a composition in view there is nothing to read, and an empty box
    // stands in.
    if (!frame) return div();
    return div().flex().flex_col().child(header(*frame)).child(sections(*frame));
}

}  // namespace editor::views
