#pragma once
// The HTTPS client of one request or download: HTTPS only, on the first request and on every
// redirect; at most 5 redirects, followed; 60 s for the whole exchange and 15 s for
// connecting; certificates and host names verified; the given user agent. An answer of any
// status comes back with that status: a status other than success is the caller's to judge.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>

#include "platform/expected.hpp"

namespace shell::update {

// Certificates the HTTPS client trusts beyond the system's: tests name their own authority.
struct HttpsTrust {
    std::string ca_file;  // empty: the system's certificate store
};

struct HttpsFailure {
    std::string detail;  // the client's error text
    bool stopped = false;  // the body's receiver asked to stop
    bool cancelled = false;  // the stop token asked to stop
    std::uint16_t status = 0;  // the answer's status when one had come
};

// Receives the body piece by piece; false stops the exchange.
using BodyReceiver = std::function<bool(std::string_view piece)>;

class HttpsAgent {
public:
    HttpsAgent(std::string_view user_agent, const HttpsTrust& trust);
    HttpsAgent(HttpsAgent&&) noexcept;
    HttpsAgent& operator=(HttpsAgent&&) noexcept;
    ~HttpsAgent();

    // A GET of `url` with the given "Name: value" headers; the answer's status. A stop asked
    // for through `stop` ends the exchange within about a second.
    [[nodiscard]] tl::expected<std::uint16_t, HttpsFailure> get(const std::string& url,
                                                                std::span<const std::string_view> headers,
                                                                const BodyReceiver& receive, std::stop_token stop = {});

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

HttpsAgent https_agent(std::string_view user_agent, const HttpsTrust& trust = {});

}  // namespace shell::update
