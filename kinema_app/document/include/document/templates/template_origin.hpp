#pragma once
// The template a document session was made from, as the session stores it, and the
// guided tour that goes with it. The origin byte numbers the templates differently from
// `TemplateKind`.

#include <cstdint>
#include <optional>
#include <string>

#include "document/templates/template_kind.hpp"

namespace document {

// The origin byte of a session that no template made.
inline constexpr std::uint8_t kNoTemplateOrigin = 255;

// The origin byte of a session made from the kind; kNoTemplateOrigin for a byte that
// names no kind.
std::uint8_t template_origin_of(TemplateKind kind);

// "kinema-" and the origin's template id; none for kNoTemplateOrigin or an unknown byte.
std::optional<std::string> template_tour_id(std::uint8_t origin);

}  // namespace document
