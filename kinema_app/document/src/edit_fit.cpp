/*
 * Checks an edited project against the model's limits, alone or relative to the current project.
 * Whichever limit fails, the caller gets the same general text, while the exact cause goes to the
 * log.
 */
#include "document/edit_fit.hpp"

#include <fmt/format.h>

#include "document/log_target.hpp"
#include "model/limits.hpp"
#include "platform/log.hpp"
#include "row_text.hpp"

namespace document {

namespace {

tl::expected<void, std::string> refusal_of(const tl::expected<void, model::DocumentError>& passed) {
    if (passed) return {};
    constexpr auto kLevel = platform::log::Level::Info;
    // Asking first avoids formatting a message that the log would not take.
    if (platform::log::enabled(kLevel, kLogTarget)) {
        platform::log::write(kLevel, kLogTarget,
                             fmt::format("an edit would not open again: {}", passed.error().display()));
    }
    return tl::unexpected(row_text(model::UiRow::EditTooLarge));
}

}  // namespace

tl::expected<void, std::string> check_edit_fits(const model::Project& project) {
    return refusal_of(model::check_project_limits(project));
}

tl::expected<void, std::string> check_edit_fits(const model::Project& next, const model::Project& current) {
    return refusal_of(model::check_project_limits_since(next, current));
}

}  // namespace document
