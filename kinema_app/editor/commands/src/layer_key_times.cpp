/*
 * Hands out the key times of a layer's transform properties one at a time, reading a row only when
 * the previous one is used up. Times come row by row, neither sorted nor merged: rows with keys at
 * {0, 1}, none and {1} give 0, 1, 1.
 */
#include "editor/commands/layer_key_times.hpp"

#include <iterator>
#include <utility>

#include "animation/animated_ops.hpp"

namespace editor::commands {

LayerKeyTimes::LayerKeyTimes(const model::Layer& layer, std::vector<document::PropertyRow> rows)
    : form_(document::LayerForm::of(layer)),
      rows_(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end())) {}

std::optional<double> LayerKeyTimes::next() {
    while (yielded_ == times_.size()) {
        if (rows_.empty()) return std::nullopt;
        const document::PropertyRow row = std::move(rows_.front());
        rows_.pop_front();
        // Emptied before the skip below, or the previous row's times would be handed out again.
        times_.clear();
        yielded_ = 0;
        if (row.section != document::PropertySection::Transform || !form_) continue;
        if (const auto read = form_->read(row.path, row.kind, row.prop))
            times_ = animation::param_key_times(read->first);
    }
    return times_[yielded_++];
}

LayerKeyTimes layer_key_times(const model::Layer& layer, std::vector<document::PropertyRow> rows) {
    return LayerKeyTimes(layer, std::move(rows));
}

}  // namespace editor::commands
