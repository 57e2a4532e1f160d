/*
 * Builds the raised, rounded and shadowed box that popover content sits in.
 */
#include "ui/popover_panel.hpp"

#include "ui/shadows.hpp"

namespace ui {

gui::Div popover_panel(const Palette& p) { return gui::div().rounded(8).p(4).bg(p.raised).shadow(popover_shadows(p)); }

}  // namespace ui
