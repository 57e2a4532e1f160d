#include "document/edit_fit.hpp"

#include <fmt/format.h>

#include "document/log_target.hpp"
#include "model/limits.hpp"
#include "platform/log.hpp"

namespace document {

tl::expected<void, std::string> check_edit_fits(const model::Project& project) {
    const auto passed = model::check_project_limits(project);
    if (passed) return {};
    constexpr auto kLevel = platform::log::Level::Info;
    if (platform::log::enabled(kLevel, kLogTarget)) {
        platform::log::write(kLevel, kLogTarget,
                             fmt::format("an edit would not open again: {}", passed.error().display()));
    }
    return tl::unexpected(std::string(kEditTooLarge));
}

}  // namespace document
