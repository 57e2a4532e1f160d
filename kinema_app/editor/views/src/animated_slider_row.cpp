/*
 * Makes slider rows for layer properties. The animated row reads the property's value at the
 * playhead and hands it to the plain unit slider, together with a callback that scrubs the same
 * property on the editor. The unit slider can also be used alone, with the caller's own value and
 * handler.
 */
#include "editor/views/animated_slider_row.hpp"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "document/sessions/documents.hpp"
#include "editor/commands/value_rows.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "ui/components/slider.hpp"

namespace editor::views {
namespace {

struct UnitLook {
    std::string_view text;
    std::uint16_t decimals;
};

// The texts are views of string literals, so they stay valid after the return.
UnitLook unit_look(document::ValueUnit unit) {
    switch (unit) {
        case document::ValueUnit::Px: return {"px", 0};
        case document::ValueUnit::Percent: return {"%", 0};
        case document::ValueUnit::Degrees: return {"°", 0};
        case document::ValueUnit::Decibels: return {"dB", 2};
        case document::ValueUnit::Seconds: return {"s", 2};
        case document::ValueUnit::Plain: break;
    }
    // Plain ends up here: no unit text, two decimals.
    return {"", 2};
}

}  // namespace

gui::AnyElement render_animated_slider_row(const Editor& editor, std::string id, std::string label,
                                           const model::Layer& layer, double min, double max, std::string path,
                                           animation::Kind kind, bool prop, document::ValueUnit unit, std::size_t part,
                                           const controller::WeakEditor& weak) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    // The row names its target by session number, composition and layer id instead of by
    // reference, so the callback can keep it after this call. Without a session the first two are
    // 0 and the playhead counts as 0.0.
    commands::ValueRow row{{session ? session->session_number : 0, session ? session->comp_in_view : 0, layer.id},
                           std::move(path),
                           kind,
                           prop,
                           part,
                           unit};
    // Must be read before the row is moved into the callback below.
    const double value = commands::shown_value(layer, row, session ? session->playhead : 0.0);
    return unit_slider(
        std::move(id), std::move(label), value, min, max, unit,
        controller::run_on_editor_with<double>(weak, [row = std::move(row)](Editor& e, EditorHost& host, double shown) {
            commands::scrub_property_value(e, host, row, shown);
        }));
}

gui::AnyElement unit_slider(std::string id, std::string label, double value, double min, double max,
                            document::ValueUnit unit, ui::ValueHandler<double> on_change) {
    // The unit sets only the text, decimals and step; the value is not converted, so 50 in Percent
    // shows as 50.
    const UnitLook look = unit_look(unit);
    // NaN or an infinity is shown as 0.
    return ui::components::slider::Slider(std::move(id), std::move(label), std::isfinite(value) ? value : 0.0, min, max)
        .unit(std::string(look.text))
        .step(look.decimals == 0 ? 1.0 : 0.01)  // a step no finer than what is shown
        .decimals(look.decimals)
        .on_change(std::move(on_change));
}

}  // namespace editor::views
