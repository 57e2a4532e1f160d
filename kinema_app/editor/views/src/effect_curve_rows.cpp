/*
 * Makes one slider for each of the five tones of the master curve, showing hundredths and storing
 * fractions.
 */
#include <array>
#include <cstddef>

#include <fmt/format.h>

#include "animation/animated_ops.hpp"
#include "editor/commands/effect_row_edits.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "effect_param_rows.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "ui/components/slider.hpp"

namespace editor::views {

std::vector<gui::AnyElement> curve_rows(const model::effects::Curves& curves, const SharedEffectControl& effect,
                                        const controller::WeakEditor& weak) {
    using model::UiRow;
    // The position in this array is also the level index used to read and write the curve, so the
    // order must match the levels' order.
    static constexpr std::array<UiRow, 5> kLabels = {UiRow::CurveBlack, UiRow::CurveShadows, UiRow::CurveMidtones,
                                                     UiRow::CurveHighlights, UiRow::CurveWhite};
    // The sliders show the curve at its start, not at the playhead.
    const animation::PointList curve = animation::points_at_start(curves.master);
    std::vector<gui::AnyElement> rows;
    for (std::size_t k = 0; k < kLabels.size(); ++k) {
        // A stored offset of 0.12 shows as 12, and a drag to -25 writes -0.25. The limits of 50
        // thus stand for half of the full range either way.
        rows.push_back(ui::components::slider::Slider(fmt::format("curve-{}-{}", effect->index, k),
                                                      model::ui_string(kLabels[k]),
                                                      commands::curve_level_offset(curve, k) * 100.0, -50, 50)
                           .step(1)
                           .decimals(0)
                           .on_change(controller::run_on_editor_with<double>(
                               weak, [effect, k](Editor& e, EditorHost& host, double shown) {
                                   commands::set_curve_level(e, host, *effect, k, shown / 100.0);
                               })));
    }
    return rows;
}

}  // namespace editor::views
