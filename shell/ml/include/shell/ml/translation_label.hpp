#pragma once
// The titles and questions that name a translation model by its two languages.

#include <optional>
#include <string_view>

namespace shell::ml {

// `text` with "{from}" and "{to}" filled with the language names of a "translate-{from}-{to}"
// id, the source code being what lies before the first "-" after the prefix; none for any
// other id (one without a "-" after the prefix included). Every distinct filled text is
// stored once for the life of the process and the same stored text is handed out again.
// Any thread.
std::optional<std::string_view> translation_label(std::string_view id, std::string_view text);

}  // namespace shell::ml
