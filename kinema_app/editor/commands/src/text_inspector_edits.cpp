/*
 * Applies the text inspector's controls to a text layer: style, fill, outline, timed text, text on
 * a path and animators. Most setters hand a small change to one of the helpers at the top, which
 * find the layer, refuse one that is not text and run the change under a step label. Sliders go
 * through the scrub helper and single choices through the plain edit. Raw numbers from the
 * controls are clamped or checked before they become enumerators, apart from the animator kind,
 * which is passed on as it comes. Removing an animator also corrects the selected keys.
 */
#include "editor/commands/text_inspector_edits.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "document/history/live_selection.hpp"
#include "document/sessions/session_view.hpp"
#include "document/text_animator.hpp"
#include "editor/commands/card_edits.hpp"
#include "editor/commands/colour_fields.hpp"
#include "model/new_layer.hpp"
#include "model/text.hpp"

namespace editor::commands {

namespace {

using model::UiRow;

// The highest raw numbers the two animator setters accept. They have to name the last enumerators,
// since a value beyond them is refused.
constexpr std::uint8_t kLastBasis = static_cast<std::uint8_t>(model::SelectorBasis::Lines);
constexpr std::uint8_t kLastShape = static_cast<std::uint8_t>(model::SelectorShape::Smooth);

// Runs `change(text, layer, session)` on the control's text layer in the edit frame; it
// answers the Change.
template <class F>
void edit_text_layer(Editor& editor, EditorHost& host, UiRow label, const LayerControl& control, F&& change) {
    (void)edit_control_layer(editor, host, ui_text(label), control,
                             [&](model::Layer& layer, const document::DocumentSession& session) -> Change {
                                 auto* text = std::get_if<model::TextLayer>(&layer.content);
                                 if (!text) return refuse(Refusal::NotText);
                                 // The layer is passed as const, so a change writes through the
                                 // text alone and reads the layer for such things as its start
                                 // time.
                                 return change(*text, std::as_const(layer), session);
                             });
}

// As `edit_text_layer` with `change` answering a Refusal; the selection stays as it is.
template <class F>
void edit_text(Editor& editor, EditorHost& host, UiRow label, const LayerControl& control, F&& change) {
    edit_text_layer(editor, host, label, control,
                    [&](model::TextLayer& text, const model::Layer& layer, const document::DocumentSession& session) {
                        return kept_selection_unless(change(text, layer, session), session);
                    });
}

// The same for a slider: a gesture edit "Text style" of the text on screen.
template <class F>
void edit_text_style_gesture(Editor& editor, EditorHost& host, const LayerControl& control, F&& change) {
    (void)scrub_control_comps(editor, host, ui_text(UiRow::StepTextStyle), control, [&](model::Comps& comps) {
        // The layer is looked up anew in the compositions handed to this call, and a failed lookup
        // passes its own refusal on.
        const document::EditableLayer found = control_layer(comps, control);
        if (!found.layer) return found.refusal;
        auto* text = std::get_if<model::TextLayer>(&found.layer->content);
        if (!text) return Refusal::NotText;
        change(*text);
        return Refusal::Done;
    });
}

// Animator `index` of the text, or Nothing past the end.
template <class F>
void edit_animator(Editor& editor, EditorHost& host, const LayerControl& control, std::size_t index, F&& change) {
    (void)change_control_comps(editor, host, ui_text(UiRow::StepChangeAnimator), control, [&](model::Comps& comps) {
        return cards::edit_animators(comps, control.comp, control.layer, index,
                                     [&](std::vector<model::Animator>& animators) { return change(animators[index]); });
    });
}

}  // namespace

// Values of 0.5 and below, and those that are not finite, clear the line spacing rather than being
// stored: 1.2 is kept, 0 and 0.5 reset it.
void set_text_line_spacing(Editor& editor, EditorHost& host, const LayerControl& text, double v) {
    edit_text_style_gesture(editor, host, text, [&](model::TextLayer& t) {
        if (v > 0.5 && std::isfinite(v)) t.style.leading = v;
        else t.style.leading.reset();
    });
}

// A width of 1.0 is the smallest one stored. Anything below it, or not finite, removes the box
// width from the text.
void set_text_box_width(Editor& editor, EditorHost& host, const LayerControl& text, double v) {
    edit_text_style_gesture(editor, host, text, [&](model::TextLayer& t) {
        if (v >= 1.0 && std::isfinite(v)) t.box_width = v;
        else t.box_width.reset();
    });
}

void set_text_align(Editor& editor, EditorHost& host, const LayerControl& text, std::uint8_t segment) {
    // A segment beyond the last one is clamped, not refused: 7 becomes 2. The number is cast as it
    // stands, so the segments must keep the order of the TextAlign values.
    const auto align = static_cast<model::TextAlign>(std::min<std::uint8_t>(segment, 2));
    edit_text(editor, host, UiRow::StepTextStyle, text,
              [&](model::TextLayer& t, const model::Layer&, const document::DocumentSession&) {
                  t.style.align = align;
                  return Refusal::Done;
              });
}

void set_text_family(Editor& editor, EditorHost& host, const LayerControl& text, const std::string& family) {
    edit_text(editor, host, UiRow::StepTextStyle, text,
              [&](model::TextLayer& t, const model::Layer&, const document::DocumentSession&) {
                  t.style.family = family;
                  return Refusal::Done;
              });
}

void set_text_weight(Editor& editor, EditorHost& host, const LayerControl& text, std::uint16_t weight) {
    edit_text(editor, host, UiRow::StepTextStyle, text,
              [&](model::TextLayer& t, const model::Layer&, const document::DocumentSession&) {
                  t.style.weight = weight;
                  return Refusal::Done;
              });
}

void set_text_all_caps(Editor& editor, EditorHost& host, const LayerControl& text, bool on) {
    edit_text(editor, host, UiRow::StepTextStyle, text,
              [&](model::TextLayer& t, const model::Layer&, const document::DocumentSession&) {
                  t.style.all_caps = on;
                  return Refusal::Done;
              });
}

void set_text_outline(Editor& editor, EditorHost& host, const LayerControl& text, bool on) {
    edit_text(editor, host, UiRow::StepTextStyle, text,
              [&](model::TextLayer& t, const model::Layer&, const document::DocumentSession&) {
                  // Switching on always writes this same stroke, so a colour given to an earlier
                  // outline does not come back after it was switched off.
                  if (on) t.stroke = model::TextStroke{model::Color{0, 0, 0, 1}, 4.0, false};
                  else t.stroke.reset();
                  return Refusal::Done;
              });
}

void set_text_colour(Editor& editor, EditorHost& host, const LayerControl& text, std::uint8_t r, std::uint8_t g,
                     std::uint8_t b) {
    const model::AnimColor colour = swatch_colour(r, g, b);
    edit_text(editor, host, UiRow::StepColour, text,
              [&](model::TextLayer& t, const model::Layer&, const document::DocumentSession&) {
                  // Replaces the whole fill, including any animation it held.
                  t.fill = colour;
                  return Refusal::Done;
              });
    document::advance_tour(editor.documents, host, "colour");
}

void set_outline_colour(Editor& editor, EditorHost& host, const LayerControl& text, std::uint8_t r, std::uint8_t g,
                        std::uint8_t b) {
    const model::AnimColor colour = swatch_colour(r, g, b);
    edit_text(editor, host, UiRow::StepColour, text,
              [&](model::TextLayer& t, const model::Layer&, const document::DocumentSession&) {
                  // Without an outline there is nothing to colour; the edit still answers Done and
                  // does not create one.
                  if (t.stroke) t.stroke->color = colour;
                  return Refusal::Done;
              });
}

// Switching on gives a text without keys a first key that holds the text shown now, at layer time:
// with the playhead at 5 and a layer start of 2, the key lands at 3. A text that has keys already
// is left as it is. Switching off keeps the text shown at the playhead and drops the keys.
void set_text_changes_over_time(Editor& editor, EditorHost& host, const LayerControl& text, bool on) {
    edit_text(editor, host, UiRow::StepType, text,
              [&](model::TextLayer& t, const model::Layer& layer, const document::DocumentSession& session) {
                  const double at = session.playhead - layer.start;
                  // Copied into a string of its own before the keys are cleared, because the shown
                  // text may come from one of them.
                  std::string shown(model::text_at_time(t, at));
                  if (!on) {
                      t.keys.clear();
                      t.text = std::move(shown);
                  } else if (t.keys.empty()) {
                      t.keys.push_back({at, std::move(shown)});
                  }
                  return Refusal::Done;
              });
}

// Puts the text on one of the layer's own masks, given by its index, or takes it off the path when
// there is none.
void set_text_path(Editor& editor, EditorHost& host, const LayerControl& text, std::optional<std::size_t> mask) {
    (void)change_control_layer(editor, host, ui_text(UiRow::StepTextAlongAPath), text, [&](model::Layer& layer) {
        // With two masks, 0 and 1 pass and 2 is refused. The check comes before any write, so the
        // stored index fits the masks at the time of the edit.
        if (mask && *mask >= layer.masks.size()) return Refusal::Invalid;
        auto* t = std::get_if<model::TextLayer>(&layer.content);
        if (!t) return Refusal::NotText;
        if (!mask) {
            t->path.reset();
        } else {
            // Changing to another mask keeps the offset, with its animation. It is copied out
            // first because the assignment below replaces the old path that holds it.
            model::AnimNumber offset = t->path ? t->path->offset : model::AnimNumber(0.0);
            t->path = model::TextOnPath{*mask, std::move(offset)};
        }
        return Refusal::Done;
    });
}

void add_animator_from_menu(Editor& editor, EditorHost& host, const LayerControl& text, std::uint8_t kind) {
    (void)change_control_comps(editor, host, ui_text(UiRow::StepChangeAnimator), text, [&](model::Comps& comps) {
        const auto added =
            document::add_text_animator(comps, text.comp, text.layer, static_cast<document::TextAnimatorKind>(kind));
        // `added` holds either a result or the reason it failed, and that reason becomes the
        // refusal of the step.
        return added ? Refusal::Done : added.error();
    });
}

void set_animator_based_on(Editor& editor, EditorHost& host, const LayerControl& text, std::size_t index,
                           std::uint8_t based_on) {
    edit_animator(editor, host, text, index, [&](model::Animator& animator) {
        // Tested on the raw number before the cast, so a number without an enumerator never
        // reaches the selector and the animator stays unchanged.
        if (based_on > kLastBasis) return Refusal::Invalid;
        animator.selector.based_on = static_cast<model::SelectorBasis>(based_on);
        return Refusal::Done;
    });
}

void set_animator_shape(Editor& editor, EditorHost& host, const LayerControl& text, std::size_t index,
                        std::uint8_t shape) {
    edit_animator(editor, host, text, index, [&](model::Animator& animator) {
        // The same bound as for the basis: the number is refused, not clamped to the last shape.
        if (shape > kLastShape) return Refusal::Invalid;
        animator.selector.shape = static_cast<model::SelectorShape>(shape);
        return Refusal::Done;
    });
}

void set_animator_random_order(Editor& editor, EditorHost& host, const LayerControl& text, std::size_t index,
                               bool randomize) {
    (void)change_control_comps(editor, host, ui_text(UiRow::StepChangeAnimator), text, [&](model::Comps& comps) {
        return cards::set_animator_random_order(comps, text.comp, text.layer, index, !randomize);
    });
}

// Runs on the whole project copy instead of through the animator helper, because it has to answer
// a changed selection as well as the changed text.
void remove_text_animator(Editor& editor, EditorHost& host, const LayerControl& text, std::size_t index) {
    (void)run_edit_in(editor, host, text.session_number, ui_text(UiRow::StepChangeAnimator),
                      [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                          const Refusal removed = cards::delete_text_animator(copy.comps, text.comp, text.layer, index);
                          if (removed != Refusal::Done) return refuse(removed);
                          document::Selection selection = document::clone_selection(session.selection);
                          // Selected keys name their animator by its index, so those behind the
                          // removed one have to move along. After index 1 is removed, a key on
                          // animator 2 belongs to animator 1.
                          if (in_view(session, text))
                              document::keys_after_removed_entry(selection.keys, text.layer, "/content/animators",
                                                                 index);
                          return selection;
                      });
}

}  // namespace editor::commands
