/*
 * Builds the menu of one card of a layer: a mask, an effect, a text animator or a shape item.
 * While drawing, card_menu_items checks that the view and content revision are still those the
 * menu was opened on, finds the layer, and target_items picks the builder for the kind of card.
 * Entries carry their work as an EditorStep wrapped by card_item, which checks the revision again
 * at the click. The steps therefore hold copies of indices, paths and the LayerControl, never
 * references into the layer, and the revision is what keeps those indices meaningful.
 */
#include "editor/views/card_menu.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "document/history/selection.hpp"
#include "document/ops/effect_stack_op.hpp"
#include "document/sessions/documents.hpp"
#include "document/shape_item_path.hpp"
#include "editor/commands/card_edits.hpp"
#include "editor/commands/effect_commands.hpp"
#include "editor/commands/layer_box_size.hpp"
#include "editor/commands/layer_control.hpp"
#include "editor/commands/layer_lookup.hpp"
#include "editor/commands/mask_edits.hpp"
#include "editor/commands/shape_item_commands.hpp"
#include "editor/commands/view_commands.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/menu_overlay.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"

namespace editor::views {

namespace {

using commands::LayerControl;
using model::UiRow;
using ui::components::menu::MenuItem;
using Items = std::vector<MenuItem>;
using EffectCode = document::EffectStackOp::Code;

// What the entries are built for: the layer as drawn, its document's selection, and the
// layer named for the edits.
struct CardLayer {
    // The two references point into the live document, so a CardLayer serves only while the
    // entries are built; a step that runs later must copy what it needs from it.
    const model::Layer& layer;
    const document::Selection& selection;
    // Plain identification of session, composition and layer, which the builders copy into their
    // steps.
    LayerControl control;
};

// A click closes the menu first, then runs `step` unless the document changed since the
// menu opened (the click came before the menu was drawn again).
ui::Handler card_item(const controller::WeakEditor& weak, EditorStep step) {
    return controller::run_on_editor(weak, [step = std::move(step)](Editor& editor, EditorHost& host) {
        // The session is looked up at the click, not when the menu was built, since another
        // document may be current by then.
        const document::DocumentSession* session = current_session(editor);
        // This is worked out before the close because it reads editor.card_menu. A menu opened at
        // revision 7 does nothing but close once the content is at revision 8, as its indices may
        // by then name another item.
        const bool current = editor.card_menu && session && session->content_revision == editor.card_menu->revision;
        commands::close_card_menu(editor, host);
        if (current) step(editor, host);
    });
}

// An edit of the copied compositions as one undo step `label`: `change(comps, control)`
// answers a refusal, shown as a toast.
template <class F>
EditorStep card_edit(UiRow label, const LayerControl& control, F change) {
    // The label, control and change are owned by the step, which outlives this call. The closure
    // is not mutable, so `change` must be callable as const. The inner lambda can capture by
    // reference because it is used only during the call to change_control_comps.
    return [label, control, change = std::move(change)](Editor& editor, EditorHost& host) {
        (void)commands::change_control_comps(editor, host, model::ui_text(label), control,
                                             [&](model::Comps& comps) { return change(comps, control); });
    };
}

// Toggle, move, duplicate and remove differ only in their code, so they share this wrapper and one
// undo label. The effect index is the one seen when the menu was built.
EditorStep effect_edit(const LayerControl& control, std::size_t index, EffectCode code) {
    return card_edit(UiRow::StepChangeEffect, control, [index, code](model::Comps& comps, const LayerControl& c) {
        return document::apply_effect_stack_op(comps, c.comp, c.layer, index, {code, {}, false});
    });
}

// `mask` must be a valid index into the layer's masks, which target_items checks before calling.
Items mask_items(const CardLayer& card, const controller::WeakEditor& weak, std::size_t mask) {
    const LayerControl control = card.control;
    // The selection's MaskFocus and the mask commands take a 32-bit index, while the vector is
    // indexed with the std::size_t one.
    const auto index = static_cast<std::uint32_t>(mask);
    // Compares both layer and index, so point editing on the same mask number of another layer
    // does not count. The answer is captured as it stood when the menu was built and tells the
    // toggle which state it starts from.
    const bool edited = card.selection.focus == document::MaskFocus{control.layer, index};
    const bool inverted = card.layer.masks[mask].inverted;
    Items items;
    items.push_back(MenuItem::action("card-mask-edit", model::ui_string(UiRow::MenuEditPoints),
                                     card_item(weak, [control, index, edited](Editor& e, EditorHost& h) {
                                         commands::toggle_mask_edit_points(e, h, control, index, edited);
                                     })));
    // The entry keeps one id in both states; only its label follows the mask's present state.
    items.push_back(MenuItem::action(
        "card-mask-invert", model::ui_string(inverted ? UiRow::MenuStopInverting : UiRow::MenuInvert),
        card_item(weak, card_edit(UiRow::StepChangeMask, control,
                                  [mask, inverted](model::Comps& comps, const LayerControl& c) {
                                      return commands::cards::set_mask_inverted(comps, c.comp, c.layer, mask, inverted);
                                  }))));
    // Duplicating, like deleting and point editing, calls a command with the whole editor and host
    // instead of going through card_edit, which would hand it only the compositions.
    items.push_back(MenuItem::action("card-mask-duplicate", model::ui_string(UiRow::MenuDuplicate),
                                     card_item(weak, [control, index](Editor& e, EditorHost& h) {
                                         commands::duplicate_mask(e, h, control, index);
                                     })));
    items.push_back(MenuItem::separator());
    items.push_back(MenuItem::action(
                        "card-mask-delete", model::ui_string(UiRow::MenuDelete),
                        card_item(weak, [control, index](
                                            Editor& e, EditorHost& h) { commands::delete_mask(e, h, control, index); }))
                        .danger(true));
    return items;
}

// "Reset" on an effect: its defaults for the layer's box, which is measured in the view;
// only while the control's composition is in view.
void reset_effect_in_view(Editor& editor, EditorHost& host, const LayerControl& control, std::size_t effect) {
    // The control was fixed when the menu was built, so the view is tested against it now.
    // layer_box receives only the layer and no composition, which is why a control outside the
    // view has to be turned away before measuring.
    const document::DocumentSession* live = current_session(editor);
    if (!live || !commands::in_view(*live, control)) return;
    commands::reset_effect(editor, host, control, effect, commands::layer_box(editor, control.layer));
}

// `effect` must be below the number of effects, as target_items ensures; it is used to index the
// vector unchecked.
Items effect_items(const CardLayer& card, const controller::WeakEditor& weak, std::size_t effect) {
    const LayerControl control = card.control;
    const bool enabled = card.layer.effects[effect].enabled;
    const std::size_t count = card.layer.effects.size();
    Items items;
    items.push_back(MenuItem::action("card-fx-toggle",
                                     model::ui_string(enabled ? UiRow::MenuTurnOff : UiRow::MenuTurnOn),
                                     card_item(weak, effect_edit(control, effect, EffectCode::Toggle))));
    // The first effect has nothing above it to trade places with.
    items.push_back(MenuItem::action("card-fx-up", model::ui_string(UiRow::MenuMoveUp),
                                     card_item(weak, effect_edit(control, effect, EffectCode::MoveUp)))
                        .disabled(effect == 0));
    // Adding to the index instead of subtracting from the count avoids unsigned wrap-around. With
    // 3 effects, index 2 gives 3 >= 3 and is disabled, while index 1 gives 2 >= 3 and stays
    // enabled. A lone effect has both moves disabled.
    items.push_back(MenuItem::action("card-fx-down", model::ui_string(UiRow::MenuMoveDown),
                                     card_item(weak, effect_edit(control, effect, EffectCode::MoveDown)))
                        .disabled(effect + 1 >= count));
    items.push_back(MenuItem::action("card-fx-duplicate", model::ui_string(UiRow::MenuDuplicate),
                                     card_item(weak, effect_edit(control, effect, EffectCode::Duplicate))));
    // Reset cannot use effect_edit, because it needs the editor to measure the layer's box and not
    // just the compositions.
    items.push_back(MenuItem::action(
        "card-fx-reset", model::ui_string(UiRow::MenuReset),
        card_item(weak, [control, effect](Editor& e, EditorHost& h) { reset_effect_in_view(e, h, control, effect); })));
    items.push_back(MenuItem::separator());
    items.push_back(MenuItem::action("card-fx-remove", model::ui_string(UiRow::MenuRemoveEffect),
                                     card_item(weak, effect_edit(control, effect, EffectCode::Remove)))
                        .danger(true));
    return items;
}

// `text` is the content of card.layer, already taken out of its variant by target_items, which
// also checks that `animator` is in range.
Items animator_items(const model::TextLayer& text, const CardLayer& card, const controller::WeakEditor& weak,
                     std::size_t animator) {
    // Copied to a local so that the lambdas below capture a value and not the short-lived `card`.
    const LayerControl control = card.control;
    const bool random = text.animators[animator].selector.randomize;
    namespace cards = commands::cards;
    Items items;
    items.push_back(MenuItem::action("card-anim-duplicate", model::ui_string(UiRow::MenuDuplicate),
                                     card_item(weak, card_edit(UiRow::StepChangeAnimator, control,
                                                               [animator](model::Comps& comps, const LayerControl& c) {
                                                                   return cards::duplicate_text_animator(
                                                                       comps, c.comp, c.layer, animator);
                                                               }))));
    items.push_back(MenuItem::action(
        "card-anim-random", model::ui_string(UiRow::MenuRandomOrder),
        card_item(weak, card_edit(UiRow::StepChangeAnimator, control,
                                  [animator, random](model::Comps& comps, const LayerControl& c) {
                                      return cards::set_animator_random_order(comps, c.comp, c.layer, animator, random);
                                  }))));
    items.push_back(MenuItem::separator());
    // All the animator entries are recorded under the same step label; the entry's own text says
    // which change it makes.
    items.push_back(MenuItem::action("card-anim-delete", model::ui_string(UiRow::MenuDeleteAnimator),
                                     card_item(weak, card_edit(UiRow::StepChangeAnimator, control,
                                                               [animator](model::Comps& comps, const LayerControl& c) {
                                                                   return cards::delete_text_animator(
                                                                       comps, c.comp, c.layer, animator);
                                                               })))
                        .danger(true));
    return items;
}

// `path` leads to the item through nested lists, and `list` is the list that directly holds it.
// The path must not be empty, and its last index must lie within `list`.
Items shape_items(const std::vector<model::ShapeItem>& list, const CardLayer& card, const controller::WeakEditor& weak,
                  const std::vector<std::size_t>& path) {
    const LayerControl control = card.control;
    // Only the last index counts for the position among siblings: for the path {2, 0} it is 0, so
    // Move up is disabled although the outer index is 2.
    const std::size_t index = path.back();
    namespace cards = commands::cards;
    // Turns a move function into an undoable step. Both moves take the same arguments, so the
    // function is the parameter. The path is copied twice, into this helper and into the step, as
    // the step runs after both are gone.
    const auto path_edit = [control, path](auto move) {
        return card_edit(UiRow::StepChangeShape, control, [path, move](model::Comps& comps, const LayerControl& c) {
            return move(comps, c.comp, c.layer, path);
        });
    };
    Items items;
    // Point editing is offered for path items only. Its separator is added in the same branch, so
    // that other kinds of item do not start their menu with a separator.
    if (std::holds_alternative<model::shape::Path>(list[index].v)) {
        // A copy of the optional, since card.selection is a reference into the session. Unlike the
        // mask entry, which passes a finished yes or no, the command receives the whole reference
        // along with the path.
        const std::optional<document::ShapeItemRef> edited = card.selection.shape_item;
        items.push_back(MenuItem::action("card-shape-points", model::ui_string(UiRow::MenuEditPoints),
                                         card_item(weak, [control, path, edited](Editor& e, EditorHost& h) {
                                             commands::toggle_point_editing(e, h, control, path, edited);
                                         })));
        items.push_back(MenuItem::separator());
    }
    items.push_back(MenuItem::action("card-shape-up", model::ui_string(UiRow::MenuMoveUp),
                                     card_item(weak, path_edit(cards::move_shape_item_up)))
                        .disabled(index == 0));
    // The limit is the size of the innermost list, so an item moves only among its siblings. In a
    // list of 2, index 1 gives 2 >= 2 and is disabled.
    items.push_back(MenuItem::action("card-shape-down", model::ui_string(UiRow::MenuMoveDown),
                                     card_item(weak, path_edit(cards::move_shape_item_down)))
                        .disabled(index + 1 >= list.size()));
    items.push_back(MenuItem::action("card-shape-duplicate", model::ui_string(UiRow::MenuDuplicate),
                                     card_item(weak, [control, path](Editor& e, EditorHost& h) {
                                         commands::duplicate_shape_item(e, h, control, path);
                                     })));
    items.push_back(MenuItem::separator());
    items.push_back(MenuItem::action("card-shape-delete", model::ui_string(UiRow::MenuDelete),
                                     card_item(weak,
                                               [control, path](Editor& e, EditorHost& h) {
                                                   commands::delete_shape_item(e, h, control, path);
                                               }))
                        .danger(true));
    return items;
}

// The entries for a target the layer still has; none otherwise.
std::optional<Items> target_items(const CardTarget& target, const CardLayer& card, const controller::WeakEditor& weak) {
    const model::Layer& layer = card.layer;
    using Kind = CardTarget::Kind;
    // Shape items come first because their target may hold several indices, one per level of
    // nesting, which the single-index check below would reject.
    if (target.kind == Kind::ShapeItem) {
        // get_if gives null when the layer holds another kind of content; the lookup is then
        // skipped and there are no entries.
        const auto* shape = std::get_if<model::content::Shape>(&layer.content);
        const auto* list = shape ? document::list_holding_item(shape->items, target.index) : nullptr;
        if (!list) return std::nullopt;
        return shape_items(*list, card, weak, target.index);
    }
    // The other kinds are addressed by exactly one index. An empty target is refused here too,
    // which makes front() valid on the next line.
    if (target.index.size() != 1) return std::nullopt;
    const std::size_t index = target.index.front();
    switch (target.kind) {
        case Kind::Mask:
            if (index >= layer.masks.size()) return std::nullopt;
            return mask_items(card, weak, index);
        case Kind::Effect:
            if (index >= layer.effects.size()) return std::nullopt;
            return effect_items(card, weak, index);
        // Two things can fail here: the layer may not be a text layer, or the index may lie past
        // its animators. The order matters, as the size is read through the pointer.
        case Kind::Animator: {
            const auto* text = std::get_if<model::TextLayer>(&layer.content);
            if (!text || index >= text->animators.size()) return std::nullopt;
            return animator_items(*text, card, weak, index);
        }
        // Handled above and never reached; the case keeps the switch complete over the kinds
        // without a default.
        case Kind::ShapeItem: break;
    }
    return std::nullopt;
}

}  // namespace

// Derives an id from the kind and the indices: a shape item at {2, 0} gives "card-menu-shape-2-0".
// The layer is not part of it, so the second mask of any layer gives "card-menu-mask-1".
std::string card_menu_id(const CardTarget& target) {
    std::string id = "card-menu-";
    switch (target.kind) {
        case CardTarget::Kind::Mask: id += "mask"; break;
        case CardTarget::Kind::Effect: id += "effect"; break;
        case CardTarget::Kind::Animator: id += "animator"; break;
        case CardTarget::Kind::ShapeItem: id += "shape"; break;
    }
    // The dash before each index keeps paths apart: {1, 12} ends in "-1-12" and {11, 2} in
    // "-11-2".
    for (std::size_t index : target.index) id += "-" + std::to_string(index);
    return id;
}

// No value means that there is nothing to offer: no open menu, a changed view or revision, or a
// layer or item that cannot be found.
std::optional<Items> card_menu_items(const Editor& editor, const controller::WeakEditor& weak) {
    if (!editor.card_menu) return std::nullopt;
    const CardTarget& target = editor.card_menu->target;
    const document::DocumentSession* session = document::current_session(editor.documents);
    // The session is tested first because its revision is read last. The view check catches a
    // switch of document or composition, which need not change the content revision.
    if (!session || current_view(editor) != target.view || session->content_revision != editor.card_menu->revision)
        return std::nullopt;
    const model::Layer* layer = commands::layer_in_view(editor, target.layer);
    if (!layer) return std::nullopt;
    // Session and composition come from the view stored with the target, which the check above has
    // just found equal to the current one.
    const CardLayer card{*layer, session->selection, {target.view.session, target.view.comp, target.layer}};
    return target_items(target, card, weak);
}

gui::AnyElement card_menu(const Editor& editor, const controller::WeakEditor& weak, gui::App& app) {
    // Tested before the id and position are read from the optional. Whether the entries still
    // apply is left to card_menu_items, whose empty result is passed on to the overlay.
    if (!editor.card_menu) return {};
    return menu_overlay(card_menu_id(editor.card_menu->target), {editor.card_menu->x, editor.card_menu->y},
                        card_menu_items(editor, weak), weak, commands::close_card_menu, app);
}

}  // namespace editor::views
