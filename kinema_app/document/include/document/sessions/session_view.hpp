#pragma once
// What the current document selects and shows: its live selection, the composition in
// view and the guided tour it reports to. Main thread only.

#include <cstdint>
#include <string_view>
#include <vector>

#include "document/history/selection.hpp"
#include "document/sessions/document_host.hpp"
#include "document/sessions/documents.hpp"
#include "model/layer.hpp"
#include "model/project.hpp"

namespace document {

// Replaces the current document's selection with what of it exists in the composition in
// view, closes the open pop-ups and leaves text editing when the layer being typed into is
// not selected afterwards. Without a current document the selection is dropped.
void set_selection(Documents& documents, DocumentHost& host, Selection selection);

// Copies of the current document's selection and its layer ids; empty without one.
Selection current_selection(const Documents& documents);
std::vector<std::uint64_t> selected_layer_ids(const Documents& documents);

// The project of the current document's current step, or null. Valid until that step
// changes.
const model::Project* current_project(const Documents& documents);

// The composition in view of the current document, or null without one. Valid until the
// current step changes.
const model::Composition* comp_in_view(const Documents& documents);

// The layer of the composition in view whose id is the first selected layer id, or null.
// Valid until the current step changes.
const model::Layer* focused_layer(const Documents& documents);

// Stops playback, then shows composition `comp_id` of the current document with an empty
// selection and the playhead at 0; nothing more when it is in view already or does not
// exist.
void view_comp(Documents& documents, DocumentHost& host, std::uint64_t comp_id);

// Selects alone the last text layer of the composition in view that carries a template
// field (a text under "template_field"); nothing when there is none.
void select_template_field(Documents& documents, DocumentHost& host);

// Reports a guided-tour step of the current document's template ("kinema-" and the
// template's name); nothing without a document or for one no template built.
void advance_tour(Documents& documents, DocumentHost& host, std::string_view step);

}  // namespace document
