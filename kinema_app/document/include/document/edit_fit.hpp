#pragma once
// Whether an edited project would still open: the project limits that reading a project
// applies, applied before an edit reaches the history, so that every state the history
// holds can be saved and read back. The serialised size is not weighed here.

#include <string>

#include "model/project.hpp"
#include "platform/expected.hpp"

namespace document {

// Passes when `project` keeps the project limits; otherwise fails with the refusal text
// "That change would make the project too large to save." in the UI language in force,
// the broken limit logged at info under "kinema_app::document". Usable on any thread.
[[nodiscard]] tl::expected<void, std::string> check_edit_fits(const model::Project& project);

// The same verdict and log line for `next`, an edit of `current`, which keeps the limits
// (every state the history holds does). Reads only what the edit changed, unless it adds,
// removes or moves compositions or layers, changes the files, or breaks a limit.
[[nodiscard]] tl::expected<void, std::string> check_edit_fits(const model::Project& next,
                                                              const model::Project& current);

}  // namespace document
