#pragma once
// The inspectors' menus of fixed choices: a table of values with their catalogue labels, the
// label a value shows as, and the dropdown offering the table.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor/controller/editor_dropdowns.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "layer_inspector_frame.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"

namespace editor::views {

template <class V>
struct Choice {
    V value;
    model::UiRow label;
};

// The label of `value` among `choices`, else `otherwise`.
template <class V, std::size_t N>
model::UiRow shown_choice(const std::array<Choice<V>, N>& choices, const V& value, model::UiRow otherwise) {
    for (const Choice<V>& c : choices)
        if (c.value == value) return c.label;
    return otherwise;
}

template <class V>
using ChooseStep = std::function<void(Editor&, EditorHost&, const V&)>;

// The dropdown "{key}-button" showing `shown`, whose menu offers `choices` (a table that
// outlives the menu) in their order when it opens; choosing one runs `choose` with its value.
template <class V, std::size_t N>
gui::AnyElement choice_dropdown(const LayerInspectorFrame& frame, const std::string& key,
                                const std::array<Choice<V>, N>& choices, model::UiRow shown, ChooseStep<V> choose) {
    return controller::icon_button_made_on_open(
        key, model::ui_string(shown), [&choices, weak = frame.weak, choose = std::move(choose)] {
            std::vector<controller::DropdownOption> options;
            options.reserve(N);
            for (const Choice<V>& c : choices) {
                options.push_back(
                    {model::ui_string(c.label),
                     controller::run_on_editor(
                         weak, [value = c.value, choose](Editor& e, EditorHost& host) { choose(e, host, value); })});
            }
            return options;
        });
}

}  // namespace editor::views
