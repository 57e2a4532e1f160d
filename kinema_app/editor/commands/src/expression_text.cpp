/*
 * Reads a property's expression and writes back the text typed for it. The caller's `basis` holds
 * the source the input was last filled with; it decides whether there is anything to write and
 * whether the layer still holds what the user was editing.
 */
#include "editor/commands/expression_text.hpp"

#include <utility>

#include "document/expression_edit.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/expression_channels.hpp"
#include "platform/white_space.hpp"

namespace editor::commands {

namespace {

// The source an expression stands as in an input: empty for none.
std::string source_of(const std::optional<animation::Expression>& expr) { return expr ? expr->source : std::string(); }

}  // namespace

std::optional<animation::Expression> property_expression(const model::Layer& layer, std::string_view path,
                                                         animation::Kind kind) {
    std::optional<document::StoredProperty> stored = document::read_layer_property(layer, path, kind);
    return stored ? std::move(stored->second) : std::nullopt;
}

void commit_expression_text(Editor& editor, EditorHost& host, const LayerControl& control, std::string_view path,
                            std::string_view text, std::string& basis) {
    const animation::Kind kind = kExpressionChannels[expression_channel_index(path)].kind;
    // Text of white space alone removes the expression; any other text is stored untrimmed.
    const bool blank = platform::trim_white_space(text).empty();
    const std::string source = blank ? std::string() : std::string(text);
    // What the input stands for already: its own fill, even on a layer that refuses edits.
    if (source == basis) return;
    bool set = false;
    (void)scrub_control_comps(editor, host, ui_text(model::UiRow::StepExpression), control, [&](model::Comps& comps) {
        const document::EditableLayer found = control_layer(comps, control);
        if (found.layer) {
            const std::string now = source_of(property_expression(*found.layer, path, kind));
            // The expression has changed since the input was filled, so it is left alone. `set`
            // stays false, which tells this Done from a real write.
            if (now != basis) return Refusal::Done;
        }
        const document::ExpressionChange change =
            blank ? document::ExpressionChange(document::RemoveExpression{}) : document::SetExpression{source};
        // Also reached when the layer was not found, and the result then comes from this call.
        const Refusal changed =
            document::set_property_expression(comps, control.comp, control.layer, path, kind, change);
        set = changed == Refusal::Done;
        return changed;
    });
    // The basis follows only a successful write, so after a refusal the same text can be committed
    // again.
    if (set) basis = source;
}

}  // namespace editor::commands
