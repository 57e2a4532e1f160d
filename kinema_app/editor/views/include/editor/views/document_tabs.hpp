#pragma once
// The tab strips over the editor's body: "doc-tabs" for the open documents and "comp-tabs"
// for the compositions the current document has open, each shown only with two tabs or more.
// A click acts on the document or composition its tab showed: on a document that was closed
// since, or on composition tabs once another document is current, it does nothing.

#include <optional>

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "ui/components/tabs.hpp"

namespace editor::views {

std::optional<ui::components::tabs::TabStrip> document_tab_strip(const Editor& editor,
                                                                 const controller::WeakEditor& weak);
std::optional<ui::components::tabs::TabStrip> comp_tab_strip(const Editor& editor, const controller::WeakEditor& weak);

}  // namespace editor::views
