#pragma once
// The project limits: what every project held, saved or opened again must keep.

#include "model/document_error.hpp"
#include "model/project.hpp"
#include "platform/expected.hpp"

namespace model {

// The most pins one puppet effect holds.
inline constexpr std::size_t kMaxPuppetPins = 15;
// The most animators one text holds.
inline constexpr std::size_t kMaxTextAnimators = 64;

// Checks counts and sizes, unique ids, references and the animated values of a whole
// project, in a fixed order; the first broken rule is the result. Changes nothing.
tl::expected<void, DocumentError> check_project_limits(const Project& project);

}  // namespace model
