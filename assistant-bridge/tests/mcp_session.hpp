#pragma once
// An MCP service on a thread of its own, served through two pipes: the test writes the
// client's lines and reads the server's answers. The server's ends may be non-blocking, as
// standard streams shared with a process that set them so.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "bridge/mcp_server.hpp"
#include "bridge/mcp_service.hpp"

namespace bridge::testing {

class McpSession {
public:
    explicit McpSession(McpServer& server, bool non_blocking = false) {
        int in[2];
        int out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        if (non_blocking) {
            (void)::fcntl(in[0], F_SETFL, O_NONBLOCK);
            (void)::fcntl(out[1], F_SETFL, O_NONBLOCK);
        }
        to_server_ = in[1];
        from_server_ = out[0];
        thread_ = std::thread([&server, this, input = in[0], output = out[1]] {
            status_ = serve_mcp(input, output, server);
            ::close(input);
            ::close(output);
        });
    }
    ~McpSession() {
        end_input();
        if (thread_.joinable()) thread_.join();
        if (from_server_ >= 0) ::close(from_server_);
    }
    McpSession(const McpSession&) = delete;
    McpSession& operator=(const McpSession&) = delete;

    void send(std::string_view text) {
        while (!text.empty()) {
            const ssize_t put = ::write(to_server_, text.data(), text.size());
            if (put <= 0) return;
            text.remove_prefix(static_cast<std::size_t>(put));
        }
    }
    void send_line(std::string_view line) {
        send(line);
        send("\n");
    }

    // The next line the server wrote, without its line end; "no answer" after 10 seconds,
    // "end" when the server closed its output.
    std::string next_line() {
        for (;;) {
            if (const auto end = pending_.find('\n'); end != std::string::npos) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                return line;
            }
            pollfd ready{from_server_, POLLIN, 0};
            if (::poll(&ready, 1, 10'000) <= 0) return "no answer";
            char chunk[4096];
            const ssize_t got = ::read(from_server_, chunk, sizeof chunk);
            if (got <= 0) return pending_.empty() ? "end" : std::exchange(pending_, {});
            pending_.append(chunk, static_cast<std::size_t>(got));
        }
    }

    void end_input() {
        if (to_server_ >= 0) ::close(to_server_);
        to_server_ = -1;
    }
    // The status once the service ended, with everything it wrote after the lines read.
    int finish(std::string* rest = nullptr) {
        end_input();
        std::string tail;
        for (std::string line; (line = next_line()) != "end" && line != "no answer";) tail += line + "\n";
        if (rest != nullptr) *rest = tail;
        if (thread_.joinable()) thread_.join();
        return status_.value_or(-1);
    }

private:
    int to_server_ = -1;
    int from_server_ = -1;
    std::string pending_;
    std::optional<int> status_;
    std::thread thread_;
};

}  // namespace bridge::testing
