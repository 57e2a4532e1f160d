#include "shell/update/fetch_update.hpp"

#include <fmt/format.h>

#include "platform_word.hpp"
#include "shell/app_info.hpp"
#include "shell/update/https_agent.hpp"

namespace shell::update {

CheckResult fetch_update(UpdateSource source, const HttpsTrust& trust, std::stop_token stop) {
    HttpsAgent agent = https_agent(fmt::format("{}/{} ({})", app().executable, VERSION, kPlatformWord), trust);
    if (!source.endpoint.starts_with("https://") || source.endpoint.size() <= 8) {
        return tl::unexpected(UpdateError{UpdateError::NotHttps{}});
    }

    // One byte past the limit is enough to know the answer is too large.
    std::string body;
    bool too_large = false;
    const auto receive = [&](std::string_view piece) {
        if (piece.size() > kAnswerLimit - body.size()) {
            too_large = true;
            return false;
        }
        body.append(piece);
        return true;
    };
    const std::string_view headers[] = {"Accept: application/json", "Cache-Control: no-cache"};
    const auto status = agent.get(source.endpoint, headers, receive, std::move(stop));
    if (!status && status.error().cancelled) return tl::unexpected(UpdateError{UpdateError::Cancelled{}});
    if (!status && !(status.error().stopped && too_large)) {
        return tl::unexpected(UpdateError{UpdateError::Network{status.error().detail}});
    }
    const std::uint16_t code = status ? *status : status.error().status;
    if (code != 200) return tl::unexpected(UpdateError{UpdateError::Status{code}});
    if (too_large) return tl::unexpected(UpdateError{UpdateError::Unreadable{"too large"}});
    return read_update_answer(body, source);
}

}  // namespace shell::update
