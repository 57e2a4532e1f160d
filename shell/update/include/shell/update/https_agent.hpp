#pragma once
// The HTTPS client of one request or download: HTTPS only, on the first request and on every
// redirect; at most 5 redirects, followed; time limits as its `HttpsLimits` say;
// certificates and host names verified; the given user agent. An answer of any status comes
// back with that status: a status other than success is the caller's to judge.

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

// How long an exchange may take. The defaults suit a small answer; a download of any size
// drops the whole-exchange limit and gives up on a transfer that has all but stopped.
struct HttpsLimits {
    std::uint32_t connect_seconds = 15;
    std::uint32_t exchange_seconds = 60;  // 0: no limit
    std::uint32_t low_speed_bytes = 0;  // fewer bytes a second than this ...
    std::uint32_t low_speed_seconds = 0;  // ... for this long ends the exchange (0: never)
};

struct HttpsFailure {
    std::string detail;  // the client's error text
    bool stopped = false;  // the body's receiver asked to stop
    bool cancelled = false;  // the stop token asked to stop
    std::uint16_t status = 0;  // the answer's status when one had come
};

// Receives the body piece by piece; false stops the exchange.
using BodyReceiver = std::function<bool(std::string_view piece)>;
// Told the answer's status once, before its first piece (or at its end when it had none);
// false stops the exchange without reading the body.
using StatusReceiver = std::function<bool(std::uint16_t status)>;
// Asked between pieces and about once a second while the network is quiet; true ends the
// exchange as cancelled.
using CancelCheck = std::function<bool()>;

class HttpsAgent {
public:
    HttpsAgent(std::string_view user_agent, const HttpsTrust& trust, const HttpsLimits& limits = {});
    HttpsAgent(HttpsAgent&&) noexcept;
    HttpsAgent& operator=(HttpsAgent&&) noexcept;
    ~HttpsAgent();

    // A GET of `url` with the given "Name: value" headers; the answer's status. A stop asked
    // for through `stop` ends the exchange within about a second.
    [[nodiscard]] tl::expected<std::uint16_t, HttpsFailure> get(const std::string& url,
                                                                std::span<const std::string_view> headers,
                                                                const BodyReceiver& receive, std::stop_token stop = {});
    // A GET of `url` for a download: `status` judges the answer before its body streams to
    // `receive`; `cancelled` can end it at any time.
    [[nodiscard]] tl::expected<std::uint16_t, HttpsFailure> fetch(const std::string& url, const StatusReceiver& status,
                                                                  const BodyReceiver& receive,
                                                                  const CancelCheck& cancelled);

private:
    struct Handle;
    tl::expected<std::uint16_t, HttpsFailure> perform(const std::string& url, std::span<const std::string_view> headers,
                                                      const StatusReceiver* status, const BodyReceiver& receive,
                                                      const CancelCheck& cancelled);
    std::unique_ptr<Handle> handle_;
};

HttpsAgent https_agent(std::string_view user_agent, const HttpsTrust& trust = {}, const HttpsLimits& limits = {});

}  // namespace shell::update
