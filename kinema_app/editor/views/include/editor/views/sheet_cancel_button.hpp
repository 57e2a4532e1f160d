#pragma once
// The Cancel button the editor's sheets share.

#include "gui/element/element.hpp"

namespace editor::views {

// "sheet-cancel" in the widget library's own Cancel text; a click closes the window's open sheet,
// the top layer of its kit root.
gui::AnyElement sheet_cancel_button();

}  // namespace editor::views
