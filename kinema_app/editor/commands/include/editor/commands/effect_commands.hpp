#pragma once
// Effects on the selected layers and the buttons of the effects inspector's rows. Each
// change is one undo step.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/layer_property_edits.hpp"
#include "document/ops/effect_stack_op.hpp"
#include "editor/commands/layer_control.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "model/catalogue.hpp"

namespace editor::commands {

// Adds one effect of the entry's kind, built for each layer's box, at the end of each
// layer's effects, labelled with the entry's name. The first layer that is missing,
// locked or full refuses the whole edit. When done the inspector shows its effects tab.
void apply_effect_to_selection(Editor& editor, EditorHost& host, const model::EffectEntry& entry,
                               const std::vector<std::uint64_t>& layers);

// The effect list's row of that effect id: adds it to the selected layers. The cut-out goes
// only on picture and video layers and may wait for the people model.
void add_effect_from_list(Editor& editor, EditorHost& host, std::string_view effect_id);

// The effect row's switch.
void toggle_effect(Editor& editor, EditorHost& host, std::uint64_t layer, std::size_t index);
// The effect row's move, duplicate and remove buttons.
void edit_effect_list(Editor& editor, EditorHost& host, std::uint64_t layer, std::size_t index,
                      document::EffectStackOp change);
// Puts back the effect's default settings for the layer box `box` (in the layer's units) on
// the control's document and composition; the switch stays as it is.
void reset_effect(Editor& editor, EditorHost& host, const LayerControl& layer, std::size_t index,
                  const document::LayerBox& box);

// One boolean option of one effect of composition `comp` of the document numbered
// `session_number`, which need not be the one on screen.
struct EffectOption {
    std::uint32_t session_number = 0;
    std::uint64_t comp = 0;
    std::uint64_t layer = 0;
    std::size_t index = 0;
    std::string name;
    bool value = false;
};

// Sets the option in the effect's stored form, added when missing; nothing when that
// document was closed, refused when that composition is gone.
void change_effect(Editor& editor, EditorHost& host, const EffectOption& option);

}  // namespace editor::commands
