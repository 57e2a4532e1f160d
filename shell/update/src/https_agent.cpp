/*
 * Performs blocking HTTPS GET requests on a libcurl handle that is kept between calls. Both public
 * calls end in perform, which sets the options afresh, runs the transfer and turns its end into a
 * status or a failure. During the transfer libcurl calls back into write_body and watch_cancel,
 * which share one Exchange on perform's stack. One handle and one error buffer serve all requests
 * of an agent, so two requests must not run on it at the same time.
 */
#include "shell/update/https_agent.hpp"

#include <curl/curl.h>

namespace shell::update {

namespace {

constexpr long kMaxRedirects = 5;

void start_curl() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)started;  // a failure shows as a handle that cannot be made
}

// Owns the list so that every return path of perform frees it; freeing a null list does nothing.
struct HeaderList {
    curl_slist* list = nullptr;
    HeaderList(const HeaderList&) = delete;
    HeaderList& operator=(const HeaderList&) = delete;
    HeaderList() = default;
    ~HeaderList() { curl_slist_free_all(list); }
};

// The state of one transfer, reached by the callbacks through libcurl's user pointers. It borrows
// the receivers, so they must outlive curl_easy_perform.
struct Exchange {
    CURL* curl = nullptr;
    const StatusReceiver* status = nullptr;  // none: every status's body is read
    const BodyReceiver* receive = nullptr;
    const CancelCheck* cancelled = nullptr;
    bool status_told = false;
    bool stopped = false;
};

// Tells the status receiver the answer's status, once; false when it refuses it.
bool tell_status(Exchange& exchange) noexcept {
    // A second call answers true even after a refusal. That is enough, because a refusal in
    // write_body makes the transfer fail, and perform asks again only after a success.
    if (exchange.status == nullptr || exchange.status_told) return true;
    exchange.status_told = true;
    long status = 0;
    curl_easy_getinfo(exchange.curl, CURLINFO_RESPONSE_CODE, &status);
    try {
        return (*exchange.status)(std::uint16_t(status));
    } catch (...) {
        return false;
    }
}

// Called from inside libcurl: nothing may be thrown through it. Only the final answer's
// body comes here, never that of a redirect that is followed.
size_t write_body(char* data, size_t size, size_t count, void* user) noexcept {
    auto* exchange = static_cast<Exchange*>(user);
    const std::size_t n = size * count;
    bool go_on = tell_status(*exchange);
    if (go_on) {
        try {
            go_on = (*exchange->receive)(std::string_view(data, n));
        } catch (...) {
            go_on = false;
        }
    }
    if (!go_on) {
        exchange->stopped = true;
        // Returning fewer bytes than were offered makes libcurl end the transfer with a write
        // error; the stopped flag tells perform that the receiver caused it.
        return 0;
    }
    return n;
}

// Ends the exchange soon after a cancel is asked for, also while it waits on the network.
int watch_cancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) noexcept {
    try {
        // A non-zero result makes curl_easy_perform return CURLE_ABORTED_BY_CALLBACK, which
        // perform reports as cancelled. A check that throws counts as a cancel too.
        return (*static_cast<const Exchange*>(user)->cancelled)() ? 1 : 0;
    } catch (...) {
        return 1;
    }
}

}  // namespace

// Lives behind a unique_ptr, so the error buffer given to libcurl keeps its address when the agent
// is moved.
struct HttpsAgent::Handle {
    CURL* curl = nullptr;
    std::string user_agent;
    std::string ca_file;
    HttpsLimits limits;
    char error[CURL_ERROR_SIZE] = {};

    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle() = default;
    ~Handle() {
        if (curl != nullptr) curl_easy_cleanup(curl);
    }
};

HttpsAgent::HttpsAgent(std::string_view user_agent, const HttpsTrust& trust, const HttpsLimits& limits)
    : handle_(std::make_unique<Handle>()) {
    // The global start must come before curl_easy_init, which would otherwise do it itself without
    // the once-only guard.
    start_curl();
    handle_->user_agent = std::string(user_agent);
    handle_->ca_file = trust.ca_file;
    handle_->limits = limits;
    handle_->curl = curl_easy_init();
}

HttpsAgent::HttpsAgent(HttpsAgent&&) noexcept = default;
HttpsAgent& HttpsAgent::operator=(HttpsAgent&&) noexcept = default;
HttpsAgent::~HttpsAgent() = default;

tl::expected<std::uint16_t, HttpsFailure> HttpsAgent::get(const std::string& url,
                                                          std::span<const std::string_view> headers,
                                                          const BodyReceiver& receive, std::stop_token stop) {
    const CancelCheck cancelled = [&stop] { return stop.stop_requested(); };
    return perform(url, headers, nullptr, receive, cancelled);
}

tl::expected<std::uint16_t, HttpsFailure> HttpsAgent::fetch(const std::string& url, const StatusReceiver& status,
                                                            const BodyReceiver& receive, const CancelCheck& cancelled) {
    return perform(url, {}, &status, receive, cancelled);
}

tl::expected<std::uint16_t, HttpsFailure> HttpsAgent::perform(const std::string& url,
                                                              std::span<const std::string_view> headers,
                                                              const StatusReceiver* status, const BodyReceiver& receive,
                                                              const CancelCheck& cancelled) {
    // A moved-from agent has no Handle, and a failed curl_easy_init leaves a null handle; both end
    // here as a failure.
    CURL* curl = handle_ ? handle_->curl : nullptr;
    if (curl == nullptr) return tl::unexpected(HttpsFailure{.detail = "the HTTPS client could not start"});
    // Drops the options of an earlier request but keeps open connections and the DNS cache for
    // reuse.
    curl_easy_reset(curl);

    HeaderList header_list;
    for (std::string_view header : headers) {
        // The append copies the text, so the temporary string may go. On failure the old list is
        // untouched and still freed by header_list.
        curl_slist* more = curl_slist_append(header_list.list, std::string(header).c_str());
        if (more == nullptr) return tl::unexpected(HttpsFailure{.detail = "out of memory"});
        header_list.list = more;
    }
    Exchange exchange{.curl = curl, .status = status, .receive = &receive, .cancelled = &cancelled};
    handle_->error[0] = '\0';
    const HttpsLimits& limits = handle_->limits;

    // Every option must take: a client that silently kept plain HTTP would be worse than none.
    CURLcode set = CURLE_OK;
    // Keeps the first error and skips the options after it. curl_easy_setopt is variadic and reads
    // numbers as long, hence the 1L literals and the casts below.
    const auto option = [&](CURLoption name, auto value) {
        if (set == CURLE_OK) set = curl_easy_setopt(curl, name, value);
    };
    option(CURLOPT_URL, url.c_str());
    option(CURLOPT_HTTPGET, 1L);
    option(CURLOPT_PROTOCOLS_STR, "https");
    // Set apart from the first request's protocols, so that a redirect to plain HTTP fails instead
    // of being followed.
    option(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    option(CURLOPT_FOLLOWLOCATION, 1L);
    option(CURLOPT_MAXREDIRS, kMaxRedirects);
    option(CURLOPT_TIMEOUT, long(limits.exchange_seconds));
    option(CURLOPT_CONNECTTIMEOUT, long(limits.connect_seconds));
    // Together with the next option this ends a transfer that stays below this many bytes per
    // second for that many seconds.
    option(CURLOPT_LOW_SPEED_LIMIT, long(limits.low_speed_bytes));
    option(CURLOPT_LOW_SPEED_TIME, long(limits.low_speed_seconds));
    option(CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate names the host; the peer check alone would accept a
    // valid certificate of another host.
    option(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!handle_->ca_file.empty()) option(CURLOPT_CAINFO, handle_->ca_file.c_str());
    // Keeps libcurl from using signals for its timeouts, which is unsafe in a process with several
    // threads.
    option(CURLOPT_NOSIGNAL, 1L);
    option(CURLOPT_USERAGENT, handle_->user_agent.c_str());
    option(CURLOPT_HTTPHEADER, header_list.list);
    option(CURLOPT_ERRORBUFFER, static_cast<char*>(handle_->error));
    option(CURLOPT_WRITEFUNCTION, &write_body);
    option(CURLOPT_WRITEDATA, static_cast<void*>(&exchange));
    // Progress calls are off by default; without this watch_cancel would not run.
    option(CURLOPT_NOPROGRESS, 0L);
    option(CURLOPT_XFERINFOFUNCTION, &watch_cancel);
    option(CURLOPT_XFERINFODATA, static_cast<void*>(&exchange));
    if (set != CURLE_OK) {
        return tl::unexpected(
            HttpsFailure{.detail = std::string("the HTTPS client could not be set up: ") + curl_easy_strerror(set)});
    }

    const CURLcode done = curl_easy_perform(curl);
    // An answer without a body is judged at its end.
    if (done == CURLE_OK && !tell_status(exchange)) exchange.stopped = true;
    long answered = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answered);
    curl_easy_reset(curl);  // forgets the header list and the receiver, which go now
    // The transfer itself may have succeeded: a bodiless answer refused by the status receiver
    // arrives here with CURLE_OK and stopped set. The status is filled in for failures too, and is
    // 0 when no response came.
    if (done != CURLE_OK || exchange.stopped) {
        // Prefers libcurl's specific message over the general text for the code.
        std::string detail = handle_->error[0] != '\0' ? handle_->error
                             : done != CURLE_OK        ? curl_easy_strerror(done)
                                                       : "the answer was refused";
        return tl::unexpected(HttpsFailure{.detail = std::move(detail),
                                           .stopped = exchange.stopped,
                                           .cancelled = done == CURLE_ABORTED_BY_CALLBACK,
                                           .status = std::uint16_t(answered)});
    }
    return std::uint16_t(answered);
}

HttpsAgent https_agent(std::string_view user_agent, const HttpsTrust& trust, const HttpsLimits& limits) {
    return HttpsAgent(user_agent, trust, limits);
}

}  // namespace shell::update
