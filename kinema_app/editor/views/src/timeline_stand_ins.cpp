/*
 * Defines render_timeline as an empty column 300 px wide and of full height, which reads none of
 * its arguments.
 */
#include "editor/views/timeline_rows_view.hpp"
#include "gui/element/div.hpp"

namespace editor::views {

gui::AnyElement render_timeline(const Editor&, const controller::WeakEditor&, const std::vector<commands::TimelineRow>&,
                                const model::Composition&, float, bool, gui::Window&, gui::App&) {
    return gui::div().absolute().left(0).top(0).w(300).h_full();
}

}  // namespace editor::views
