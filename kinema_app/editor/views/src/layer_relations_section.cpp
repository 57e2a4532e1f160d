// The layer inspector's "Follow, stencil and blend": four menus, each made when it opens.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/history/edit_history.hpp"
#include "editor/commands/layer_inspector_edits.hpp"
#include "editor/commands/layer_settings.hpp"
#include "editor/controller/editor_dropdowns.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/term_row.hpp"
#include "inspector_choices.hpp"
#include "layer_content_sections.hpp"
#include "model/edit_access.hpp"
#include "model/ui_strings.hpp"
#include "ui/components/section.hpp"

namespace editor::views {

namespace {

using model::UiRow;

using MatteChoice = Choice<std::optional<model::MatteMode>>;

// The empty optional is a choice in its own right, meaning no stencil. Picking it passes an empty
// value to the same command as the modes, so no separate command for clearing is needed.
constexpr std::array<MatteChoice, 5> kMattes{{{std::nullopt, UiRow::StencilNo},
                                              {model::MatteMode::Alpha, UiRow::StencilWhereItIs},
                                              {model::MatteMode::AlphaInverted, UiRow::StencilWhereItIsNot},
                                              {model::MatteMode::Luma, UiRow::StencilWhereBright},
                                              {model::MatteMode::LumaInverted, UiRow::StencilWhereDark}}};

// The modes the menu offers; the others show as "Normal".
constexpr std::array<Choice<model::BlendMode>, 19> kBlends{{{model::BlendMode::Normal, UiRow::BlendNormal},
                                                            {model::BlendMode::LinearDodge, UiRow::BlendAdd},
                                                            {model::BlendMode::Multiply, UiRow::BlendMultiply},
                                                            {model::BlendMode::Screen, UiRow::BlendScreen},
                                                            {model::BlendMode::Overlay, UiRow::BlendOverlay},
                                                            {model::BlendMode::SoftLight, UiRow::BlendSoftLight},
                                                            {model::BlendMode::HardLight, UiRow::BlendHardLight},
                                                            {model::BlendMode::Darken, UiRow::BlendDarken},
                                                            {model::BlendMode::Lighten, UiRow::BlendLighten},
                                                            {model::BlendMode::Difference, UiRow::BlendDifference},
                                                            {model::BlendMode::Exclusion, UiRow::BlendExclusion},
                                                            {model::BlendMode::ColorDodge, UiRow::BlendColourDodge},
                                                            {model::BlendMode::ColorBurn, UiRow::BlendColourBurn},
                                                            {model::BlendMode::Subtract, UiRow::BlendSubtract},
                                                            {model::BlendMode::Divide, UiRow::BlendDivide},
                                                            {model::BlendMode::Hue, UiRow::BlendHue},
                                                            {model::BlendMode::Saturation, UiRow::BlendSaturation},
                                                            {model::BlendMode::Color, UiRow::BlendColour},
                                                            {model::BlendMode::Luminosity, UiRow::BlendBrightness}}};

// The shown word is not always the model's name for the colour: Lavender is listed as violet and
// Aqua as teal. Match entries by their value, not by their label.
constexpr std::array<Choice<model::LabelColor>, 9> kLabels{{{model::LabelColor::None, UiRow::LabelNone},
                                                            {model::LabelColor::Lavender, UiRow::LabelViolet},
                                                            {model::LabelColor::Red, UiRow::LabelRed},
                                                            {model::LabelColor::Yellow, UiRow::LabelYellow},
                                                            {model::LabelColor::Aqua, UiRow::LabelTeal},
                                                            {model::LabelColor::Pink, UiRow::LabelPink},
                                                            {model::LabelColor::Green, UiRow::LabelGreen},
                                                            {model::LabelColor::Orange, UiRow::LabelOrange},
                                                            {model::LabelColor::Gray, UiRow::LabelGrey}}};

// The stencil menu's entry that the layer's stencil shows as.
UiRow matte_label(const std::optional<model::Matte>& matte) {
    // The layer holds a whole matte and the table only a mode, so the two cannot be compared
    // directly. An entry with a mode needs a matte of that mode; the entry without one needs there
    // to be no matte. A Luma matte fails the first three entries and stops at the fourth,
    // StencilWhereBright, while a layer without a matte stops at the first.
    for (const MatteChoice& c : kMattes)
        if (c.value ? matte && matte->mode == *c.value : !matte) return c.label;
    // Reached only by a matte whose mode is not in the table; it then reads as no stencil, though
    // the layer keeps it.
    return UiRow::StencilNo;
}

// `step` on the frame's layer.
template <class V>
ChooseStep<V> on_layer(const LayerInspectorFrame& frame,
                       void (*step)(Editor&, EditorHost&, const commands::LayerControl&, V)) {
    // Adapts a command to the shape the menus call. The control and the function pointer are
    // captured by value, because the choice is made after the frame has gone. The value type comes
    // from the command's last parameter, which is how the stencil menu gets an optional mode and
    // the others a plain one.
    return
        [control = frame.control, step](Editor& e, EditorHost& host, const V& value) { step(e, host, control, value); };
}

// "None", then every other layer of the composition from the top one down. Made from the
// project the frame showed, when the menu opens.
std::vector<controller::DropdownOption> parent_options(const model::Project& project,
                                                       const commands::LayerControl& control,
                                                       const controller::WeakEditor& weak) {
    std::vector<controller::DropdownOption> options;
    // Added before the composition is looked up, so the menu can clear the parent even when no
    // layers can be listed.
    options.push_back({model::ui_string(UiRow::NoParentLayer),
                       controller::run_on_editor(weak, [control](Editor& e, EditorHost& host) {
                           commands::clear_layer_parent(e, host, control);
                       })});
    const std::size_t c = model::position_of(project.comps, control.comp);
    // A position equal to the size means not found. The composition is searched by id because the
    // control stores no reference to it.
    if (c == project.comps.size()) return options;
    const model::Layers& layers = project.comps[c].layers;
    // The entry for no parent takes the place of the skipped layer: with 4 layers the menu has 1 +
    // 3 = 4 entries.
    options.reserve(layers.size());
    // The top layer is last in the list, so the walk goes backwards. The test comes before the
    // decrement: 3 layers give positions 2, 1 and 0, and an empty list gives no pass, without the
    // unsigned index being used after wrapping.
    for (std::size_t i = layers.size(); i-- > 0;) {
        const model::Layer& layer = layers[i];
        // A layer is not offered as its own parent.
        if (layer.id == control.layer) continue;
        // The handler keeps the parent's id rather than its position or a reference, so it does
        // not depend on the project outliving the menu or on the order of the layers.
        options.push_back(
            {layer.name, controller::run_on_editor(weak, [control, parent = layer.id](Editor& e, EditorHost& host) {
                 commands::set_layer_parent(e, host, control, parent);
             })});
    }
    return options;
}

gui::AnyElement parent_dropdown(const LayerInspectorFrame& frame) {
    const model::Layers& layers = frame.comp.layers;
    std::string shown = model::ui_string(UiRow::NoParentLayer);
    // The parent is stored as an id and has to be found among the layers in view. If it is not
    // there, the button keeps the text for no parent instead of reading past the end of the list.
    if (frame.layer.parent) {
        const std::size_t at = model::position_of(layers, *frame.layer.parent);
        if (at != layers.size()) shown = layers[at].name;
    }
    // Only the button's text is made now; the options wait until the menu opens, which spares
    // building a handler for each layer on every render. The callback outlives the frame, so it
    // holds its own handle to the project state along with copies of the control and the editor
    // handle.
    return controller::icon_button_made_on_open(
        "parent", std::move(shown),
        [project = document::current_state(frame.session), control = frame.control, weak = frame.weak] {
            return parent_options(*project, control, weak);
        });
}

// The label and its explanation come from the catalogue in the user's language. The term is a
// fixed literal, so it reads the same in every language.
gui::AnyElement menu_row(const LayerInspectorFrame& frame, UiRow label, UiRow about, const char* term,
                         gui::AnyElement dropdown) {
    return render_term_row(frame.palette, model::ui_string(label), model::ui_string(about), term, std::move(dropdown));
}

}  // namespace

// The parent menu is the only one whose entries depend on the project; the other three use the
// fixed tables above. For blend and label, the last argument of shown_choice is the text for a
// value the table does not list. That fallback affects only what the button says: drawing the row
// does not change the layer, and a value is written only when the user picks an entry.
gui::AnyElement layer_relations_section(const LayerInspectorFrame& frame) {
    const model::Layer& layer = frame.layer;
    return ui::components::section::Section("relations", model::ui_string(UiRow::RelationsTitle))
        .row(menu_row(frame, UiRow::RowFollowMovement, UiRow::FollowMovementAbout, "Parent", parent_dropdown(frame)))
        .row(menu_row(frame, UiRow::RowStencil, UiRow::StencilAbout, "Track Matte, TrkMat",
                      choice_dropdown(frame, "matte", kMattes, matte_label(layer.matte),
                                      on_layer(frame, &commands::choose_matte))))
        .row(menu_row(frame, UiRow::RowBlend, UiRow::BlendAbout, "Blending Mode",
                      choice_dropdown(frame, "blend", kBlends, shown_choice(kBlends, layer.blend, UiRow::BlendNormal),
                                      on_layer(frame, &commands::choose_blend_mode))))
        .row(menu_row(frame, UiRow::RowColourLabel, UiRow::ColourLabelAbout, "Label",
                      choice_dropdown(frame, "label", kLabels, shown_choice(kLabels, layer.label, UiRow::LabelNone),
                                      on_layer(frame, &commands::choose_label_colour))));
}

}  // namespace editor::views
