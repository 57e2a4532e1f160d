#pragma once
// One open document: the project state under undo and what is selected and shown. The
// fields here are those the history and the commits read and change.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "document/history/history.hpp"
#include "document/history/selection.hpp"
#include "model/project.hpp"

namespace document {

struct DocumentSession {
    // The step whose state equals the file on disk; the document is unchanged exactly
    // when this is `history.current`.
    std::optional<std::size_t> saved_step = 0;
    History history;
    Selection selection;  // the live selection
    std::optional<EditClock::time_point> first_unjournaled_edit_at;
    std::optional<EditClock::time_point> last_edit_at;
    std::uint64_t view_revision = 1;  // every change the views show: content or selection
    std::uint64_t content_revision = 1;  // content changes only
    std::uint64_t comp_in_view = 1;
};

// One step "Opened" holding `project`, with the budgets, no spill store and the size
// estimate `estimate_step_size`; the composition in view is `default_comp_in_view`.
DocumentSession new_document_session(std::shared_ptr<const model::Project> project);

// 4096 bytes, 2000 for every layer of every composition, and an eighth of the bytes of
// every embedded file.
std::uint64_t estimate_step_size(const model::Project& project);

// The project's main composition when it exists, else its first composition, else 1.
std::uint64_t default_comp_in_view(const model::Project& project);

}  // namespace document
