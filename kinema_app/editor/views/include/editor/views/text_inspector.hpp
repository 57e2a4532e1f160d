#pragma once
// The inspector of a text layer's content: its words and their changes over time, the
// character style, the paragraph and the text animators.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"
#include "model/layer.hpp"
#include "model/project.hpp"
#include "model/ui_rows.hpp"

namespace editor::views {

// The font menu lists no more families than this.
inline constexpr std::size_t kFontMenuLength = 400;
// The changes line names no more text keys than this.
inline constexpr std::size_t kListedTextKeys = 12;

// The inspector of `layer`, a layer of the current document's composition in view; empty for
// a layer without text. Lists the system's font families into the editor on first use, and
// keeps the editor's text input for the layer.
gui::AnyElement render_text_inspector(const Editor& editor, const model::Layer& layer,
                                      const controller::WeakEditor& weak, gui::Window& window, gui::App& app);

// The family names as the font menu offers them: in byte order, each once.
std::vector<std::string> font_family_list(std::vector<std::string> names);

// The name of the weight band `weight` falls in: Light below 350, Regular below 450, Medium
// below 600, Bold below 800, else Black.
model::UiRow weight_band(std::uint16_t weight);

// "hh:mm:ss:ff" of a text key at layer time `time` on a layer starting at `start`, at
// `rate` (at least one frame a second; 30 without a composition).
std::string text_key_timecode(const std::optional<model::Rate>& rate, double time, double start);

}  // namespace editor::views
