/*
 * Downloads the update answer over HTTPS into a bounded buffer and hands it to read_update_answer
 * for judging. Transport failures and statuses other than 200 end the check before the body is
 * parsed.
 */
#include "shell/update/fetch_update.hpp"

#include <fmt/format.h>

#include "fail.hpp"
#include "https_url.hpp"
#include "platform_word.hpp"
#include "shell/app_info.hpp"
#include "shell/update/https_agent.hpp"

namespace shell::update {

CheckResult fetch_update(UpdateSource source, const HttpsTrust& trust, std::stop_token stop) {
    if (!is_https(source.endpoint)) return fail(UpdateError::NotHttps{});
    HttpsAgent agent = https_agent(fmt::format("{}/{} ({})", app().executable, VERSION, kPlatformWord), trust);

    // One byte past the limit is enough for the reader to call the answer too large.
    std::string body;
    const auto receive = [&](std::string_view piece) {
        // The subtraction cannot wrap: the body holds at most the limit plus one byte, and
        // reaching that size returns false, which ends the transfer.
        body.append(piece.substr(0, kAnswerLimit + 1 - body.size()));
        return body.size() <= kAnswerLimit;
    };
    const std::string_view headers[] = {"Accept: application/json", "Cache-Control: no-cache"};
    const auto status = agent.get(source.endpoint, headers, receive, std::move(stop));
    if (!status && status.error().cancelled) return fail(UpdateError::Cancelled{});
    // A transfer stopped by the receiver is not a network error. It goes on with the status from
    // the failure, so an oversized 200 answer reaches the reader and an oversized 404 is reported
    // as a status.
    if (!status && !status.error().stopped) return fail(UpdateError::Network{status.error().detail});
    const std::uint16_t code = status ? *status : status.error().status;
    if (code != 200) return fail(UpdateError::Status{code});
    return read_update_answer(body, source);
}

}  // namespace shell::update
